/*
 * Turns XML into a tree of values that owns copies of its text, so the parsed document can go when
 * parse returns. read sets the kind and scalar of one element and calls readItems for containers,
 * which calls read for each child; one false on the way up discards the whole tree. The accessors
 * then work on the stored number and text without looking at the kind.
 */
#include "engine/storage/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tinyxml2.h>

namespace engine {

namespace {

std::string_view textOf(const tinyxml2::XMLElement& element) {
    // GetText gives null for an element without text, which a string_view must not be built from.
    return element.GetText() ? element.GetText() : "";
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // The whole text must be used, so "12px" is no number. The comparison also turns away "inf"
    // and "nan", which from_chars accepts, and the float limit keeps the casts to float finite.
    return whole && std::abs(number) <= std::numeric_limits<float>::max() ? std::optional(number)
                                                                          : std::nullopt;
}

} // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const tinyxml2::XMLElement* wrapper = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* top = wrapper ? wrapper->FirstChildElement() : nullptr;
    PropertyList root;
    if (!top || !root.read(*top))
        return std::nullopt;
    return root;
}

std::optional<PropertyList> PropertyList::load(std::string_view file) {
    auto root = parse(files().readText(file));
    if (!root)
        reportMissing(file);
    return root;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Returned for a missing key, so lookups can be chained: root["a"]["b"] is null when "a" is
    // absent.
    static const PropertyList null;
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return isDictionary() && found != items_.end() ? *found : null;
}

float PropertyList::asFloat(float fallback) const {
    return static_cast<float>(number_.value_or(fallback));
}

int PropertyList::asInt(int fallback) const {
    // Checked before the cast, which is undefined outside the range of int. The cast drops the
    // fraction: 2.9 gives 2 and -2.9 gives -2.
    const bool fits = number_ && std::abs(*number_) <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(*number_) : fallback;
}

bool PropertyList::asBool(bool fallback) const {
    return number_ ? *number_ != 0 : fallback;
}

std::vector<float> PropertyList::asFloats() const {
    constexpr std::string_view kSeparators = "{}, ";
    const std::string_view text = text_;
    std::vector<float> numbers;
    // The braces only separate: "{{0,0},{64,32}}" gives 0, 0, 64, 32. After the last number end
    // may be npos; substr then stops at the end of the text and the next search ends the loop.
    for (auto start = text.find_first_not_of(kSeparators); start != text.npos;) {
        const auto end = text.find_first_of(kSeparators, start);
        const auto number = parseNumber(text.substr(start, end - start));
        if (!number)
            return {};
        numbers.push_back(static_cast<float>(*number));
        start = text.find_first_not_of(kSeparators, end);
    }
    return numbers;
}

// The XML parser limits the depth of nesting, and with it this recursion.
bool PropertyList::read(const tinyxml2::XMLElement& element) {
    const std::string_view tag = element.Name();
    if (tag == "dict" || tag == "array") {
        // Set before readItems, which asks isDictionary whether to expect keys.
        kind_ = tag == "dict" ? Kind::Dictionary : Kind::Array;
        return readItems(element);
    }
    if (tag == "true" || tag == "false") {
        kind_ = Kind::Bool;
        number_ = tag == "true";
        return true;
    }
    number_ = parseNumber(textOf(element));
    if (tag == "integer" || tag == "real") {
        kind_ = Kind::Number;
        return number_.has_value();
    }
    kind_ = Kind::String;
    text_ = textOf(element);
    return tag == "string" || tag == "data" || tag == "date";
}

bool PropertyList::readItems(const tinyxml2::XMLElement& element) {
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        PropertyList& item = items_.emplace_back();
        if (isDictionary()) {
            if (child->Name() != std::string_view("key"))
                return false;
            item.key_ = textOf(*child);
            // Steps from the key to its value, so an entry uses up two elements; a key with
            // nothing after it leaves null, and the reading fails below.
            child = child->NextSiblingElement();
        }
        if (!child || !item.read(*child))
            return false;
    }
    return true;
}

} // namespace engine
