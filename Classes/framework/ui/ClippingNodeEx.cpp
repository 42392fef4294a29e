/*
 * Draws the node's children through a mask. The mask comes from a separate shape node that is not
 * one of the children, so enter and exit are passed on to it by hand, and drawFamily visits it
 * itself. Until initStencil has made that node, adding and clearing holes does nothing and the
 * children are drawn unclipped.
 */
#include "framework/ui/ClippingNodeEx.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ShapeNode.h"

using namespace engine;

bool ClippingNodeEx::init() {
    Widget::init();
    initStencil();
    return true;
}

void ClippingNodeEx::initStencil() {
    if (stencil_)
        return;
    stencil_ = ShapeNode::create();
    // A stencil made when this node is already in the scene has missed onEnter, so it gets that
    // call here.
    if (isInScene())
        stencil_->onEnter();
}

void ClippingNodeEx::onEnter() {
    Widget::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNodeEx::onExit() {
    Widget::onExit();
    if (stencil_)
        stencil_->onExit();
}

void ClippingNodeEx::clear() {
    if (stencil_)
        stencil_->clear();
}

void ClippingNodeEx::setHoldSize(Size size) {
    clear();
    addHoldSize({0, 0}, size);
}

void ClippingNodeEx::setHoldRadius(float radius) {
    clear();
    addHoldRadius({0, 0}, radius);
}

void ClippingNodeEx::addHoldSize(Vec2 origin, Size size) {
    if (stencil_)
        stencil_->fillRect({origin, size}, kBlack);
}

void ClippingNodeEx::addHoldRadius(Vec2 center, float radius) {
    if (stencil_)
        stencil_->fillCircle(center, radius, kBlack);
}

void ClippingNodeEx::addHoldNode(Node* node) {
    if (stencil_)
        stencil_->addChild(node);
}

void ClippingNodeEx::drawFamily(Renderer& renderer, const DrawState& state) {
    if (!stencil_)
        return Widget::drawFamily(renderer, state);
    renderer.pushMask({inverted_, alphaThreshold_}, [&] {
        stencil_->visit(renderer, {state.transform, kWhite});
    });
    // The children have to be drawn between pushMask and popMask, or the mask would not apply to
    // them.
    Widget::drawFamily(renderer, state);
    renderer.popMask();
}
