/*
 * Redraws one round hole in a ClippingNodeEx at each update, its radius interpolated between two
 * values. Other targets are left alone.
 */
#include "framework/ui/actions/ShowTo.h"

#include "framework/ui/ClippingNodeEx.h"

using namespace engine;

ShowTo::ShowTo(float duration, Vec2 center, float endRadius, float startRadius)
    : Action(duration), center_(center), endRadius_(endRadius), startRadius_(startRadius) {}

ShowTo* ShowTo::create(float duration, Vec2 center, float endRadius, float startRadius) {
    return engine::create<ShowTo>(duration, center, endRadius, startRadius);
}

void ShowTo::update(float progress) {
    auto* clip = dynamic_cast<ClippingNodeEx*>(target());
    if (!clip)
        return;
    // Without this, the hole of every frame would stay beside the new one.
    clip->clear();
    clip->addHoldRadius(center_, startRadius_ + (endRadius_ - startRadius_) * progress);
}
