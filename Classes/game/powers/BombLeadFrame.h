// The frame over the board that marks the bomb's target. It glides after the bomb, always toward the newest
// cell, and tells the board when it leaves a cell and when it has arrived at one.
#pragma once

#include "engine/scene/Node.h"

class BombLeadFrame : public engine::Node {
public:
    using CellCallback = std::function<void(int row, int column)>;

    // Null when its scene file cannot be built.
    static BombLeadFrame* create();
    bool init() override;

    // Does nothing for the cell that it marks already. A hidden frame marks none, and shows itself at the
    // cell at once.
    void moveTo(int row, int column, bool animate);
    static engine::Vec2 getFrameCenterPosition(int row, int column);

    // The cell that it marks, or is gliding to.
    int currentRow() const { return current_.row; }
    int currentColumn() const { return current_.column; }

    CellCallback leaveCallback;
    // A glide that a newer one cuts off never arrives.
    CellCallback arriveCallback;

private:
    struct BoardCell {
        int row = 0;
        int column = 0;
        bool operator==(const BoardCell&) const = default;
    };

    void jumpToTarget();
    void glideToTarget();
    void delayAnimOprate(float dt);
    void report(const CellCallback& callback) const;

    // A glide has begun since the last tick of the follow timer.
    bool moving_ = false;
    BoardCell target_;
    BoardCell current_;
    Node* frame_ = nullptr;
};
