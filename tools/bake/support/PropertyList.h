// Builds the text of an XML property list, whose top value is a dictionary.
#pragma once

#include "support/Text.h"

#include <string>

namespace bake {

// Collects entries as finished XML text, in the order of the add calls, and wraps them in a
// dictionary on request. The typed methods turn a value into an element and hand it to the private
// add, which escapes the key but takes the value as markup. An inner dictionary is copied as text
// when it is added, so it must be complete by then.
class PropertyList {
public:
    void addString(const std::string& key, const std::string& text) {
        add(key, "<string>" + escapeXml(text) + "</string>");
    }
    // toText rounds to six decimals, and throws on NaN and on sizes from 1e15 up.
    void addReal(const std::string& key, double number) { add(key, "<real>" + toText(number) + "</real>"); }
    void addInteger(const std::string& key, int number) {
        add(key, "<integer>" + std::to_string(number) + "</integer>");
    }
    void addBool(const std::string& key, bool flag) { add(key, flag ? "<true/>" : "<false/>"); }
    void addDictionary(const std::string& key, const PropertyList& inner) { add(key, inner.dictionary()); }

    std::string document() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + dictionary() +
               "\n</plist>\n";
    }

private:
    void add(const std::string& key, const std::string& value) {
        entries_ += "<key>" + escapeXml(key) + "</key>" + value + "\n";
    }
    std::string dictionary() const { return "<dict>\n" + entries_ + "</dict>"; }

    std::string entries_;
};

} // namespace bake
