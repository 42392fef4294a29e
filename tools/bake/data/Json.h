// A JSON value that keeps the order of its members. Asking it for the wrong type throws.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace bake {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool flag) : value_(flag) {}
    Json(double number) : value_(number) {}
    Json(std::string text) : value_(std::move(text)) {}
    Json(Array items) : value_(std::move(items)) {}
    Json(Object members) : value_(std::move(members)) {}
    Json(const char*) = delete;

    // Allows comments and trailing commas.
    static Json parse(const std::string& text);
    // The number, flag or array that the text spells, or else the text itself.
    static Json fromText(const std::string& text);
    std::string dump() const;
    // A string without its quotes; anything else as JSON.
    std::string asText() const { return is<std::string>() ? text() : dump(); }

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value_);
    }
    bool flag() const;
    double number() const;
    const std::string& text() const;
    const Array& items() const;
    const Object& members() const;
    Array& items() { return const_cast<Array&>(std::as_const(*this).items()); }
    Object& members() { return const_cast<Object&>(std::as_const(*this).members()); }

    const Json* find(const std::string& name) const;
    Json* find(const std::string& name) { return const_cast<Json*>(std::as_const(*this).find(name)); }
    Json get(const std::string& name, Json fallback) const;
    // The member, added with the initial value when it is absent.
    Json& member(const std::string& name, Json initial = {});
    void remove(const std::string& name);

private:
    template <class T>
    const T& as(const char* kind) const;

    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

} // namespace bake
