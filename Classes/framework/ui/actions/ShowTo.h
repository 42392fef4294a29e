// Opens or closes a round hole in a ClippingNodeEx, in place of all its other holes.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class ShowTo : public engine::Action {
public:
    ShowTo(float duration, engine::Vec2 center, float endRadius, float startRadius);
    static ShowTo* create(float duration, engine::Vec2 center, float endRadius, float startRadius);

    void update(float progress) override;

private:
    engine::Vec2 center_;
    float endRadius_;
    float startRadius_;
};
