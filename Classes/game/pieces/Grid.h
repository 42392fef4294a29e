// One square, on the board or in a piece: a block, perhaps with a star on it and locks over it.
// Squares are pooled, so `initData` leaves nothing of an earlier life, and a square leaves its parent through
// `removeFromParentAndCleanup`, which gives it back.
#pragma once

#include "engine/scene/Node.h"
#include "game/pieces/BlockCode.h"

namespace engine {
class Sprite;
}

class Grid : public engine::Node {
public:
    static constexpr float kSide = 64;
    static constexpr int kDimmedOpacity = 100;

    static Grid* create(int code, int power);

    virtual bool initData(int code, int power);
    void initView();

    // These store their value and redraw nothing.
    int getCol() const { return col_; }
    void setCol(int col) { col_ = col; }
    int getRow() const { return row_; }
    void setRow(int row) { row_ = row; }
    int getGridType() const { return block_.gridType; }
    void setGridType(int type) { block_.gridType = type; }
    int getLockType() const { return block_.lockType; }
    void setLockType(int type) { block_.lockType = type; }
    int getLockTimes() const { return block_.lockTimes; }
    void setLockTimes(int times) { block_.lockTimes = times; }

    // From 1 up, the square carries a star.
    int getPower() const { return power_; }
    void setPower(int power);
    // The star, or null.
    engine::Node* getPowerNode(int index = 0) const;
    void updatePowerStatus();

    bool getIsHighLight() const { return isHighLight_; }
    virtual void setIsHighLight(bool highlight);
    void setOpacity(int opacity) override;
    // The grey of a lost game, and its end.
    void setDisableStatus();
    void setEnableStatus();
    void setIsPlaceaAvailable(bool available);

    // The lock is gone at once, but is seen to break `order` steps later. False when there is none.
    bool removeOneLock(int order);
    void updateLockState();
    void playDisapperAnim();

    // Without `cleanup` its actions and timers are only paused.
    virtual void removeFromParentAndCleanup(bool cleanup = true);

protected:
    void layOut(float side);
    engine::Sprite* blockSprite() const { return blockSprite_; }

private:
    void showBlockFrame();
    void showLockFrame();

    bool isHighLight_ = false;
    int power_ = 0;
    int col_ = 0;
    int row_ = 0;
    BlockCode block_;
    engine::Sprite* blockSprite_ = nullptr;
    engine::Sprite* starSprite_ = nullptr;
    engine::Sprite* lockSprite_ = nullptr;
};
