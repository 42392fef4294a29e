// The bomb that the player drags from the tray. It knows nothing of the board: it reports where it is, and is
// told on release whether to go off or to go back. The tray creates and removes it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
struct Touch;
}

class BombPower : public engine::Node {
public:
    // Null when its scene file cannot be built.
    static BombPower* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

private:
    void initTouchListener();
    void lift();
    void follow(const engine::Touch& touch);
    void letGo();
    void playBombRangeAnim(bool on);

    void onPlayOriginAnim();
    void onPlayBombAnim();
    void onExplosionEvent(const std::string& event);
    void stopFuse();

    Node* bomb_ = nullptr;
    Node* range_ = nullptr;
    engine::Vec2 returnPosition_{0, 0};
    // From the lift until it is back in the tray.
    bool dragging_ = false;
    unsigned fuseSound_ = 0;
};
