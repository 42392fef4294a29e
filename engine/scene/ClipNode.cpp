/*
 * Draws a node's family between the push and pop of a mask that its stencil draws. A stencil
 * without a parent gets its enter and exit calls from here, and one with a parent gets them there.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClipNode* ClipNode::create(Node* stencil) {
    auto* node = engine::create<ClipNode>();
    node->setStencil(stencil);
    return node;
}

void ClipNode::setStencil(Node* stencil) {
    if (stencil == stencil_)
        return;
    if (stencil_) {
        keepForFrame(stencil_);
        if (ownsStencilLife() && stencil_->isInScene())
            stencil_->onExit();
    }
    stencil_ = stencil;
    // The scene check avoids entering a stencil twice.
    if (isInScene() && ownsStencilLife() && !stencil_->isInScene())
        stencil_->onEnter();
}

bool ClipNode::ownsStencilLife() const {
    return stencil_ && !stencil_->parent();
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (ownsStencilLife() && !stencil_->isInScene())
        stencil_->onEnter();
}

void ClipNode::onExit() {
    if (ownsStencilLife() && stencil_->isInScene())
        stencil_->onExit();
    Node::onExit();
}

bool ClipNode::hasVisibleChild() const {
    for (std::size_t i = 0; i < childCount(); ++i)
        if (childAt(i)->isVisible())
            return true;
    return false;
}

void ClipNode::drawFamily(Renderer& renderer, const DrawState& state) {
    if (!hasVisibleChild())
        return;
    const auto drawStencil = [&] {
        // White keeps this node's colour and opacity out of the stencil's alpha, which the
        // threshold is compared with. Without a stencil the mask stays empty.
        if (stencil_)
            stencil_->visit(renderer, {state.transform, kWhite});
    };
    // The reference spares a copy of the lambda, which lives until after popMask.
    renderer.pushMask({inverted_, alphaThreshold_}, std::cref(drawStencil));
    Node::drawFamily(renderer, state);
    renderer.popMask();
}

} // namespace engine
