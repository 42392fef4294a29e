// Plain shapes in the node's space, kept until they are cleared.
#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine {

class ShapeNode : public Node {
public:
    static ShapeNode* create(float lineWidth = 2);

    void fillRect(const Rect& rect, Color color);
    void fillCircle(Vec2 center, float radius, Color color);
    // The polygon must be convex.
    void fillPolygon(std::span<const Vec2> corners, Color color);
    void strokeLine(Vec2 from, Vec2 to, Color color);
    void clear();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Vertex> triangles_;
    float lineWidth_ = 2;
};

} // namespace engine
