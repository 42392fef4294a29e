// Points, sizes, rectangles and plane transforms, in design points with y growing upward.
#pragma once

#include <glm/ext/matrix_float3x3.hpp>
#include <glm/ext/vector_float2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Transform = glm::mat3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

float lengthOf(Vec2 vector);

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    // The corner opposite the origin, and the point half-way to it.
    Vec2 extent() const { return {width, height}; }
    Vec2 middle() const { return {width / 2, height / 2}; }

    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(auto left, auto bottom, auto w, auto h)
        : x(static_cast<float>(left)), y(static_cast<float>(bottom)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 middle() const { return {x + width / 2, y + height / 2}; }
    float right() const { return x + width; }
    float top() const { return y + height; }

    // The edges count as inside.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    bool overlaps(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }

    bool operator==(const Rect&) const = default;
};

// The borders of a nine-slice picture, which keep their size when the middle is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    // From the stretched rectangle, measured from the picture's top left.
    static Insets around(const Rect& middle, Size picture) {
        return {middle.x, middle.y, picture.width - middle.right(), picture.height - middle.top()};
    }

    bool operator==(const Insets&) const = default;
};

inline Vec2 transformPoint(const Transform& t, Vec2 point) {
    return {t[0].x * point.x + t[1].x * point.y + t[2].x, t[0].y * point.x + t[1].y * point.y + t[2].y};
}

// The upright rectangle around the transformed one.
Rect transformRect(const Transform& transform, const Rect& rect);
// A transform that flattens the plane has no inverse; its "inverse" sends every point far away, where
// nothing is hit.
Transform inverseOf(const Transform& transform);

} // namespace engine
