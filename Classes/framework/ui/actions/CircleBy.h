// Moves a node clockwise along a circle, by one equal step a frame: a full turn at the full frame rate, and
// less at a lower one. Angles are radians from straight above the centre.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class CircleBy : public engine::Action {
public:
    static CircleBy* create(float duration, engine::Vec2 center, float radius, float startAngle);
    bool init(float duration, engine::Vec2 center, float radius, float startAngle);

    void update(float progress) override;

private:
    engine::Vec2 center_{0, 0};
    float radius_ = 0;
    float step_ = 0;
    float stepCount_ = 1;
    float startAngle_ = 0;
};
