// A JSON value from a table that may be missing, cut or mistyped. Every question has an answer: a member that
// is not there is a null value, and a value of the wrong type gives the fallback. A value keeps its
// document alive.
//
//     for (const Json& band : Json::load("db/bands.json")["bands"].elements())
//         bands.push_back({band["min"].asInt(), band["max"].asInt(-1)});
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Json {
public:
    Json() = default;
    // Null when the text is not JSON.
    static Json parse(std::string_view text);
    // Null when the file is missing, too.
    static Json load(const std::string& path);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isInt() const;
    // A number written with a fraction or an exponent.
    bool isReal() const;
    bool isString() const;

    bool has(std::string_view member) const;
    Json operator[](std::string_view member) const;
    // Empty for anything but an array.
    std::vector<Json> elements() const;

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    // Any number within float's range.
    float asFloat(float fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    // The integers of an array, without its other elements.
    std::vector<int> asInts() const;

private:
    explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}

    // Untyped, to keep the parser's headers out of every reader.
    std::shared_ptr<const void> value_;
};
