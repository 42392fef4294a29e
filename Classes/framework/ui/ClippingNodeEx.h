// Shows its children only inside its holes or, inverted, everywhere else. Holes are rectangles, circles and
// the opaque pixels of nodes, all in this node's space. Made with engine::create.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {
class ShapeNode;
}

class ClippingNodeEx : public engine::Widget {
public:
    bool init() override;
    void initStencil();

    void onEnter() override;
    void onExit() override;

    // Removes the rectangles and circles; nodes stay.
    void clear();
    // These two replace them with one at the origin.
    void setHoldSize(engine::Size size);
    void setHoldRadius(float radius);

    void addHoldSize(engine::Vec2 origin, engine::Size size);
    void addHoldRadius(engine::Vec2 center, float radius);
    void addHoldNode(Node* node);

    // Only pixels more opaque than this cut; from 1 up, a node's whole rectangle does.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawFamily(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    engine::Ref<engine::ShapeNode> stencil_;
    float alphaThreshold_ = 0.5f;
    bool inverted_ = false;
};
