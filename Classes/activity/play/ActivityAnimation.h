// Carries collected goal items from the board to their icons on the event bar, and shows the bursts of items
// that are hit. Each flight announces its arrival exactly once, and only that makes the bar count the item.
// Points are the world's. Without a game screen that has an event bar, nothing is played.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Action;
class Node;
} // namespace engine

class ActivityAnimation {
public:
    static ActivityAnimation* getInstance();

    // The items of one clear start one after another, and arrive on rising notes.
    void resetStagger() { staggerIndex_ = 0; }
    void advanceStagger() { ++staggerIndex_; }

    void playCollectCoinAnim(engine::Vec2 from, int code);
    // These two swing toward the middle of the board, as seen from the column `col`.
    void playCollectMailAnim(engine::Node* block, int code, int col);
    void playCollectBigBlockAnim(engine::Vec2 from, int code, int col);
    void playCollectBubbleAnim(engine::Vec2 from, int code);

    // The bursts count nothing.
    void playBlastMailAnim(engine::Node* block);
    void playBlastBubbleAnim(engine::Vec2 at);

private:
    float staggerDelay() const;
    engine::Action* arrival(int code) const;

    int staggerIndex_ = 0;
};
