// One value of an XML property list: a dictionary, an array or a scalar. Reading never fails: a missing
// member is the null value, and a value of the wrong kind gives the fallback.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

class PropertyList {
public:
    enum class Kind { Null, Bool, Number, String, Array, Dictionary };

    // The root value; nothing when the text is no well-formed property list.
    static std::optional<PropertyList> parse(std::string_view xml);
    // The same for a file on the search path. A failure is reported as a missing asset.
    static std::optional<PropertyList> load(std::string_view file);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }

    // The members of a dictionary or the elements of an array, in the order of the file.
    const std::vector<PropertyList>& items() const { return items_; }
    // The name of this value in its dictionary.
    const std::string& key() const { return key_; }
    const PropertyList& operator[](std::string_view key) const;

    // Numbers are finite. A string that spells a number counts as one.
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // Empty unless the value is a string.
    const std::string& asString() const { return text_; }
    // The numbers of a string such as "{{0,0},{64,32}}"; none when it holds anything else.
    std::vector<float> asFloats() const;

private:
    bool read(const tinyxml2::XMLElement& element);
    bool readItems(const tinyxml2::XMLElement& element);

    Kind kind_ = Kind::Null;
    std::string key_;
    std::string text_;
    std::optional<double> number_;
    std::vector<PropertyList> items_;
};

} // namespace engine
