/*
 * Looks up variables through a chain of scopes and runs a body once for each row of a table.
 * repeat first turns its text into rows of cells, then gives each row a fresh inner scope, so
 * nothing a body sets there carries over to the next row.
 */
#include "support/Scope.h"

#include "support/Problems.h"
#include "support/Text.h"

namespace bake {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// "1..3 x" gives the rows 1, 2, 3 and x. A word whose start is no number, such as "a..b", stays a
// word; "1..x" throws, and "3..1" gives no rows.
Rows singleColumn(const std::string& text) {
    Rows rows;
    for (const std::string& word : words(text)) {
        const size_t dots = word.find("..");
        const auto first = dots == word.npos ? std::nullopt : parseNumber(word.substr(0, dots));
        if (!first) {
            rows.push_back({word});
            continue;
        }
        for (double i = *first, last = toNumber(word.substr(dots + 2)); i <= last; ++i)
            rows.push_back({toText(i)});
    }
    return rows;
}

Rows table(const std::string& text, size_t columns) {
    Rows rows;
    // split drops blank rows and knows nothing of quotes, so a semicolon inside quotes still ends
    // a row.
    for (const std::string& line : split(text, ";\n")) {
        rows.push_back(words(line));
        if (rows.back().size() != columns)
            throw Error("the row \"" + line + "\" should have " + std::to_string(columns) + " cells");
    }
    return rows;
}

} // namespace

Scope Scope::inner() const {
    Scope scope;
    scope.outer_ = this;
    // Handed down so that strings() answers at any depth without a walk outwards.
    scope.strings_ = strings_;
    return scope;
}

const std::string* Scope::find(const std::string& name) const {
    // The innermost value hides those further out; null means that no scope has the name.
    if (const auto found = values_.find(name); found != values_.end())
        return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

void Scope::repeat(const std::vector<std::string>& names, const std::string& rows,
                   const std::function<void(Scope&)>& body) const {
    const Rows cells = names.size() == 1 ? singleColumn(rows) : table(rows, names.size());
    for (size_t row = 0; row < cells.size(); ++row) {
        Scope scope = inner();
        scope.set("index", std::to_string(row));
        scope.set("count", std::to_string(cells.size()));
        // Set last, so a column called "index" or "count" hides the built-in value.
        for (size_t column = 0; column < names.size(); ++column)
            scope.set(names[column], cells[row][column]);
        body(scope);
    }
}

} // namespace bake
