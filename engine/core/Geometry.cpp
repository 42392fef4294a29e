/*
 * Measures vectors and carries rectangles and inverses through plane transforms, using glm.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <initializer_list>

namespace engine {

float lengthOf(Vec2 vector) {
    return glm::length(vector);
}

Rect transformRect(const Transform& transform, const Rect& rect) {
    // Starts from a real corner, not from zero, which would wrongly stretch the bounds to the
    // origin.
    Vec2 low = transformPoint(transform, rect.origin());
    Vec2 high = low;
    for (const Vec2& corner :
         {Vec2(rect.right(), rect.y), {rect.x, rect.top()}, {rect.right(), rect.top()}}) {
        const Vec2 point = transformPoint(transform, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Transform inverseOf(const Transform& transform) {
    constexpr float kFarAway = -1e6f;
    if (glm::abs(glm::determinant(transform)) < 1e-10f)
        return {0, 0, 0, 0, 0, 0, kFarAway, kFarAway, 1};
    return glm::inverse(transform);
}

} // namespace engine
