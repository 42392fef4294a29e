// A value of a scene file's JSON, which may be absent. Reading one as what it is not, or a number that no
// scene could mean, throws MalformedScene; the loaders catch that, so it never leaves this folder.
#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <rapidjson/fwd.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

struct MalformedScene : std::runtime_error {
    using runtime_error::runtime_error;
};

class SceneValue {
public:
    static constexpr float kLargest = 100'000;

    SceneValue(const rapidjson::Value* value, std::string_view name) : value_(value), name_(name) {}

    explicit operator bool() const { return value_ != nullptr; }
    // The member's name; an element has that of its list.
    std::string_view name() const { return name_; }
    bool isNumber() const;

    // What lies in an absent value is absent.
    SceneValue operator[](std::string_view member) const;
    SceneValue at(std::size_t index) const;
    std::vector<SceneValue> members() const;
    std::vector<SceneValue> elements() const;

    float number(float lowest = -kLargest, float highest = kLargest) const;
    int integer(int lowest = -1'000'000'000, int highest = 1'000'000'000) const;
    std::string_view text() const;
    bool flag() const;
    Color color() const;
    Vec2 point() const;
    // A point, or one number for both axes.
    Vec2 factors() const;
    Size size() const;

    float numberOr(float fallback) const { return value_ ? number() : fallback; }
    bool flagOr(bool fallback) const { return value_ ? flag() : fallback; }
    std::string_view textOrEmpty() const { return value_ ? text() : std::string_view(); }
    Insets insetsOrNone() const;

    [[noreturn]] void refuse(std::string_view reason) const;

private:
    const rapidjson::Value* value_;
    std::string_view name_;
};

// A parsed file, which owns its values.
class SceneDocument {
public:
    explicit SceneDocument(ByteView file);
    ~SceneDocument();

    SceneValue root() const;
    // The same for equal files.
    std::size_t fingerprint() const { return fingerprint_; }

private:
    std::unique_ptr<rapidjson::Document> json_;
    std::size_t fingerprint_;
};

} // namespace engine
