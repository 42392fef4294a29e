#include "game/powers/BombLeadFrame.h"

#include "engine/actions/Actions.h"
#include "framework/helper/AssetsMgr.h"

using namespace engine;

namespace {

constexpr float kCellPitch = 66;
constexpr float kCellMiddle = 32;
constexpr float kFollowInterval = 0.07f;
constexpr float kGlideTime = 0.2f;
constexpr int kLeavingOpacity = 120;

} // namespace

BombLeadFrame* BombLeadFrame::create() {
    return engine::create<BombLeadFrame>();
}

bool BombLeadFrame::init() {
    if (!AssetsMgr::getInstance()->createNodes(SceneFile::BombLeadFrame, this))
        return false;
    frame_ = find("panel/root");
    every(kFollowInterval, "follow", [this](float dt) { delayAnimOprate(dt); });
    return frame_ != nullptr;
}

Vec2 BombLeadFrame::getFrameCenterPosition(int row, int column) {
    return Vec2(column, row) * kCellPitch + kCellMiddle;
}

void BombLeadFrame::moveTo(int row, int column, bool animate) {
    target_ = {row, column};
    // Hidden, it marks nothing: the bomb has been let go, and one lifted again must be shown where it hangs,
    // even over the cell where the last one was let go.
    if (target_ == current_ && isVisible())
        return;
    frame_->setOpacity(kLeavingOpacity);
    report(leaveCallback);
    if (!animate || !isVisible())
        jumpToTarget();
    else if (!moving_)
        glideToTarget();
}

void BombLeadFrame::jumpToTarget() {
    current_ = target_;
    setVisible(true);
    frame_->stopAllActions();
    // It stays half faded where it appears, and comes to full strength only as it glides after the bomb.
    frame_->setPosition(getFrameCenterPosition(current_.row, current_.column));
    report(arriveCallback);
}

void BombLeadFrame::glideToTarget() {
    moving_ = true;
    current_ = target_;
    const Vec2 goal = getFrameCenterPosition(current_.row, current_.column);
    frame_->stopAllActions();
    frame_->run(act::sequence(act::together(act::moveTo(kGlideTime, goal), act::fadeIn(kGlideTime)),
                              act::call([this] { report(arriveCallback); })));
}

// Once the board has hidden the frame the bomb is no longer held, and there is nothing to follow.
void BombLeadFrame::delayAnimOprate(float) {
    if (std::exchange(moving_, false) && isVisible())
        moveTo(target_.row, target_.column, true);
}

void BombLeadFrame::report(const CellCallback& callback) const {
    if (callback)
        callback(current_.row, current_.column);
}
