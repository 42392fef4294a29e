#include "framework/helper/GCCsvHelper.h"

#include "engine/storage/Files.h"
#include "framework/helper/TextUtils.h"

#include <algorithm>

namespace {

constexpr char kSeparator = ',';
constexpr char kQuote = '"';

std::string takeUpTo(std::string_view& text, char end) {
    std::string taken(text.substr(0, text.find(end)));
    text.remove_prefix(taken.size());
    return taken;
}

} // namespace

bool GCCsvHelper::openAndResolveFile(const char* path) {
    if (!engine::files().exists(path))
        return false;
    for (const std::string& row : rowSplit(engine::files().readText(path))) {
        rows_.push_back(fieldSplit(row));
        columnCount_ = std::max(columnCount_, rows_.back().size());
    }
    return true;
}

const char* GCCsvHelper::getData(unsigned row, unsigned column) const {
    return row < rows_.size() && column < rows_[row].size() ? rows_[row][column].c_str() : "";
}

std::vector<std::string> GCCsvHelper::rowSplit(std::string_view text) {
    std::vector<std::string> rows = split(text, "\n");
    std::erase(rows, "");
    return rows;
}

std::vector<std::string> GCCsvHelper::fieldSplit(std::string_view row) {
    if (row.ends_with('\r'))
        row.remove_suffix(1);
    std::vector<std::string> fields;
    if (row.empty())
        return fields;
    for (;; row.remove_prefix(1)) {
        fields.push_back(row.starts_with(kQuote) ? getFieldWithQuoted(row) : getFieldNoQuoted(row));
        if (row.empty())
            return fields;
    }
}

// A quote that is never closed takes the rest of the row; whatever follows a closing one is dropped.
std::string GCCsvHelper::getFieldWithQuoted(std::string_view& row) {
    row.remove_prefix(1);
    std::string field = takeUpTo(row, kQuote);
    takeUpTo(row, kSeparator);
    return field;
}

std::string GCCsvHelper::getFieldNoQuoted(std::string_view& row) {
    return takeUpTo(row, kSeparator);
}
