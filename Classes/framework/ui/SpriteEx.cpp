/*
 * Computes a sprite's quad in its parent's space with whole-numbered corners.
 */
#include "framework/ui/SpriteEx.h"

#include <cmath>

using namespace engine;

Quad _SpriteEx_::placedQuad() const {
    const Transform transform = toParentTransform();
    Quad placed = quad();
    for (Vertex* corner : {&placed.bottomLeft, &placed.bottomRight, &placed.topLeft, &placed.topRight}) {
        const Vec2 exact = transformPoint(transform, corner->position);
        // Always rounds up, so copies that share an edge at 10.2 both put it at 11.
        corner->position = isVisible() ? Vec2{std::ceil(exact.x), std::ceil(exact.y)} : Vec2{0, 0};
    }
    return placed;
}
