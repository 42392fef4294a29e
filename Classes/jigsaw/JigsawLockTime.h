// The countdown under the first locked level. It goes by the wall clock, so it stays right however seldom it
// is updated, and it posts JigsawEvent::UNLOCK_LEVEL when the wait is over.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace engine {
class BitmapLabel;
}

class JigsawLockTime : public engine::Node {
public:
    static constexpr int kTag = -1000;
    // How far it hangs below the middle of its level.
    static constexpr engine::Vec2 kDrop{0, -67};

    bool init() override;

    bool isRunning() const { return remaining_ > 0; }
    // Asks for the remaining time anew, which opens the levels that have fallen due.
    void restart();
    // To be called every second. Not by a timer of its own, which would rest while its row is out of sight.
    void updateTimeLabel();
    // The level that it was counting down for until the last restart.
    int openedLevel() const { return openedLevel_; }

    void showUnder(Node* levelNode);

private:
    void showSeconds(int seconds);

    // Seconds at the last check; negative when no level is waiting.
    int remaining_ = -1;
    std::int64_t checkedAtMillis_ = 0;
    int lockLevel_ = 0;
    int openedLevel_ = 0;
    engine::BitmapLabel* text_ = nullptr;
};
