/*
 * Advances a phase in every frame and turns it into an opacity for each child of the ring, by a
 * running index or by a sine wave.
 */
#include "home/LampAnimCamp.h"

#include "engine/scene/Node.h"

#include <cmath>

using namespace engine;

LampAnimCamp* LampAnimCamp::attachTo(Node* ring) {
    auto* lamps = create<LampAnimCamp>();
    ring->addComponent(lamps);
    ring->every(0, "lamps", [lamps, ring](float dt) { lamps->update(*ring, dt); });
    return lamps;
}

void LampAnimCamp::restart(float speed, bool spinning) {
    phase_ = 0;
    speed_ = speed;
    spinning_ = spinning;
}

void LampAnimCamp::update(const Node& ring, float dt) {
    phase_ += speed_ * dt;
    for (std::size_t lamp = 0; lamp < ring.childCount(); ++lamp)
        ring.childAt(lamp)->setOpacity(opacityOf(static_cast<int>(lamp)));
}

int LampAnimCamp::opacityOf(int lamp) const {
    if (spinning_)
        return lamp == static_cast<int>(phase_) % kLampCount ? 255 : 0;
    // The wave runs from 0 to 254, and the two groups add up to 255; at phase 0 they stand at 128
    // and 127.
    const int wave = static_cast<int>((std::sin(phase_) + 1) * 127);
    return lamp % 2 == 0 ? 255 - wave : wave;
}
