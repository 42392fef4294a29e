// A table of texts from comma-separated files. Blank lines are no rows; a field in double quotes may hold
// commas, and a doubled quote is no escape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class GCCsvHelper {
public:
    // Appends the file's rows; false when there is no such file.
    bool openAndResolveFile(const char* path);
    // "" outside the table.
    const char* getData(unsigned row, unsigned column) const;

    std::size_t rowCount() const { return rows_.size(); }
    // Of the longest row.
    std::size_t columnCount() const { return columnCount_; }

private:
    static std::vector<std::string> rowSplit(std::string_view text);
    static std::vector<std::string> fieldSplit(std::string_view row);
    // These take the first field off the row, and leave the separator that ends it.
    static std::string getFieldWithQuoted(std::string_view& row);
    static std::string getFieldNoQuoted(std::string_view& row);

    std::vector<std::vector<std::string>> rows_;
    std::size_t columnCount_ = 0;
};
