/*
 * Position and scale run from wherever the piece stands at the start, each at its own pace, and
 * the callback comes at full progress.
 */
#include "game/tray/CellMoveAction.h"

#include "game/pieces/Cell.h"

#include <cmath>

using namespace engine;

CellMoveAction::CellMoveAction(float moveTime, float scale, Callback arrived)
    : Action(kDuration), moveTime_(moveTime), toScale_(scale), arrived_(std::move(arrived)) {}

void CellMoveAction::start(Node* target) {
    Action::start(target);
    from_ = target->position();
    fromScale_ = target->scale();
}

void CellMoveAction::update(float progress) {
    auto* piece = static_cast<Cell*>(target());
    // With a move time of 0.05, progress 0.5 already gives 1: the piece has arrived, half grown,
    // and the cap holds it there.
    const float moved = std::min(progress * kDuration / moveTime_, 1.0f);
    piece->setPosition(std::lerp(from_.x, to_.x, moved), std::lerp(from_.y, to_.y, moved));
    piece->setScale(std::lerp(fromScale_, toScale_, progress));
    // Comes after the last position is set, so a callback may move the piece again.
    if (progress >= 1)
        arrived_(piece);
}
