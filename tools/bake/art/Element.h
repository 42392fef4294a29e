// An XML element as a plain value: both the art sources and the SVG made of them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bake {

struct Element {
    // Empty for a run of character data, which is then in `text`.
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    int line = 0;

    static Element parse(const std::string& xml);
    std::string toXml() const;

    const std::string* find(std::string_view attribute) const;
    // Throws when the attribute is absent.
    const std::string& get(std::string_view attribute) const;
    std::string get(std::string_view attribute, const std::string& fallback) const;
    double number(std::string_view attribute, double fallback) const;
    void set(const std::string& attribute, std::string value);
    // Removes the attribute and answers its value, or "" when it was absent.
    std::string take(std::string_view attribute);
    // Throws on an attribute that is not among the words.
    void allowOnly(std::string_view allowed) const;
};

} // namespace bake
