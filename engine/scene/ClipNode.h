// Shows its children only where its stencil draws, or, inverted, everywhere else. Clip nodes nest.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClipNode : public Node {
public:
    static ClipNode* create(Node* stencil = nullptr);

    // The stencil is placed in this node's space and shares its life in the scene, but is not a child.
    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil);

    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    // Only the stencil's pixels that are more opaque than this count; from 1 up, its whole shape does.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;

protected:
    void drawFamily(Renderer& renderer, const DrawState& state) override;

private:
    // A stencil that is also somebody's child enters and leaves with its parent.
    bool ownsStencilLife() const;
    bool hasVisibleChild() const;

    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace engine
