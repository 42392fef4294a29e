// Lights the lamps around the lucky wheel, which are the children of the node that it is attached to. At rest
// the even and the odd ones blink in turn; while the wheel spins, one light runs round the ring.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

class LampAnimCamp : public engine::Component {
public:
    static constexpr int kLampCount = 12;

    // The node owns the result, and updates it in every frame.
    static LampAnimCamp* attachTo(engine::Node* ring);

    // In radians a second.
    void blink(float speed) { restart(speed, false); }
    // In lamps a second.
    void chase(float speed) { restart(speed, true); }

private:
    void restart(float speed, bool spinning);
    void update(const engine::Node& ring, float dt);
    int opacityOf(int lamp) const;

    float phase_ = 0;
    float speed_ = 0;
    bool spinning_ = false;
};
