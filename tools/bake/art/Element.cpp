/*
 * Converts XML text into plain Element values and back, and gives access to their attributes.
 * parse copies everything out of the tinyxml2 document, so an Element does not depend on it
 * afterwards. Attributes stay in a list in written order, and toXml follows that order, so equal
 * elements give equal text for digests and cache keys.
 */
#include "art/Element.h"

#include "support/Problems.h"
#include "support/Text.h"

#include <tinyxml2.h>

#include <algorithm>

namespace bake {

namespace {

Element convert(const tinyxml2::XMLElement& source) {
    Element element{.name = source.Name(), .line = source.GetLineNum()};
    for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.emplace_back(attribute->Name(), attribute->Value());
    // Text becomes a child without a name. Comments and other nodes are dropped.
    for (const auto* child = source.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement())
            element.children.push_back(convert(*child->ToElement()));
        else if (child->ToText())
            element.children.push_back({.text = child->Value(), .line = child->GetLineNum()});
    }
    return element;
}

// Line numbers are not written, so moving an element within its source does not change its text.
void append(const Element& element, std::string& xml) {
    if (element.name.empty()) {
        xml += escapeXml(element.text);
        return;
    }
    xml += "<" + element.name;
    for (const auto& [name, value] : element.attributes)
        xml += " " + name + "=\"" + escapeXml(value) + "\"";
    xml += ">";
    for (const Element& child : element.children)
        append(child, xml);
    xml += "</" + element.name + ">";
}

} // namespace

Element Element::parse(const std::string& xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        throw Error(std::string("malformed XML: ") + document.ErrorStr());
    return convert(*document.RootElement());
}

std::string Element::toXml() const {
    std::string xml;
    append(*this, xml);
    return xml;
}

// The pointer leads into the attribute list and holds only until set or take changes that list.
const std::string* Element::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes)
        if (key == attribute)
            return &value;
    return nullptr;
}

const std::string& Element::get(std::string_view attribute) const {
    if (const std::string* value = find(attribute))
        return *value;
    throw Error("<" + name + "> needs the attribute " + std::string(attribute));
}

std::string Element::get(std::string_view attribute, const std::string& fallback) const {
    const std::string* value = find(attribute);
    return value ? *value : fallback;
}

// An attribute that is present but empty also gives the fallback.
double Element::number(std::string_view attribute, double fallback) const {
    const std::string* value = find(attribute);
    return value && !value->empty() ? toNumber(*value) : fallback;
}

void Element::set(const std::string& attribute, std::string value) {
    // Removing the old entry first keeps the name unique; the new value goes to the end of the
    // list.
    take(attribute);
    attributes.emplace_back(attribute, std::move(value));
}

std::string Element::take(std::string_view attribute) {
    // The value is copied before the entry that holds it is erased.
    std::string value = get(attribute, "");
    std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    return value;
}

void Element::allowOnly(std::string_view allowed) const {
    const auto names = words(allowed);
    for (const auto& [key, value] : attributes)
        if (std::ranges::find(names, key) == names.end())
            throw Error("<" + name + "> has no attribute " + key);
}

} // namespace bake
