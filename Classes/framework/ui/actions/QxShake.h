// Shakes a node about its place, ever harder. However it ends, the node is back where it was.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class QxShake : public engine::Action {
public:
    static QxShake* create(float duration, float strength);
    static QxShake* createWithStrength(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    void start(engine::Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    engine::Vec2 home_{0, 0};
    engine::Vec2 strength_{0, 0};
};
