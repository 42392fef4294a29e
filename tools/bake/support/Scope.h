// The variables in force at one place of a source. A value is text, and counts as a number where it
// reads as one. A scope falls back on the one around it, which must outlive it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

class StringTables;

class Scope {
public:
    Scope() = default;
    // With the tables, expressions can call text(key).
    explicit Scope(const StringTables& strings) : strings_(&strings) {}

    Scope inner() const;
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    const std::string* find(const std::string& name) const;
    const StringTables* strings() const { return strings_; }

    // Runs the body once for each row, in an inner scope that holds the row's cells under the names, and
    // `index` and `count`. The rows are a range ("1..5"), words, or, for several names, rows of words
    // parted by semicolons or line ends.
    void repeat(const std::vector<std::string>& names, const std::string& rows,
                const std::function<void(Scope&)>& body) const;

private:
    const Scope* outer_ = nullptr;
    const StringTables* strings_ = nullptr;
    std::map<std::string, std::string> values_;
};

} // namespace bake
