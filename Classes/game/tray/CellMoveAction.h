// A piece's way between its slot and the finger: it moves to a target and takes on a scale, then calls back.
// The tray keeps one of each kind and aims it anew for every run, so a touch creates nothing.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <functional>

class Cell;

class CellMoveAction : public engine::Action {
public:
    using Callback = std::function<void(Cell*)>;

    void setDestination(engine::Vec2 position) { to_ = position; }

    void start(engine::Node* target) override;
    void update(float progress) override;

protected:
    static constexpr float kDuration = 0.1f;

    CellMoveAction(float moveTime, float scale, Callback arrived);

private:
    float moveTime_;
    float toScale_;
    Callback arrived_;
    engine::Vec2 from_{0, 0};
    engine::Vec2 to_{0, 0};
    float fromScale_ = 1;
};

// The scale of a piece that rests in the tray.
inline constexpr float kTrayScale = 0.45f;

// The piece is at the finger in half the time that it takes to grow.
class CellUpAction : public CellMoveAction {
public:
    explicit CellUpAction(Callback arrived) : CellMoveAction(kDuration / 2, 1, std::move(arrived)) {}
};

class CellBackAction : public CellMoveAction {
public:
    explicit CellBackAction(Callback arrived) : CellMoveAction(kDuration, kTrayScale, std::move(arrived)) {}
};
