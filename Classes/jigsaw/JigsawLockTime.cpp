/*
 * Shows the seconds left until the locked level opens. restart() takes a new reading of the wait
 * and the lock, and updateTimeLabel() subtracts the time passed since then, restarting once the
 * wait is used up.
 */
#include "jigsaw/JigsawLockTime.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/text/BitmapLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Numbers.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameData.h"

#include <utility>

using namespace engine;

bool JigsawLockTime::init() {
    setTag(kTag);
    AssetsMgr::getInstance()->createNodes(SceneFile::JigsawLockTime, this);
    text_ = find<BitmapLabel>("time");
    restart();
    return true;
}

void JigsawLockTime::restart() {
    checkedAtMillis_ = Clock::nowMillis();
    remaining_ = JigsawGameData::getInstance()->getLockTime();
    // Read after getLockTime(), which may open levels and so move the lock. The level locked until
    // now becomes the opened one.
    openedLevel_ = std::exchange(lockLevel_, JigsawGameData::getInstance()->getLockLevel());
    if (isRunning())
        showSeconds(remaining_);
    else
        setVisible(false);
}

void JigsawLockTime::updateTimeLabel() {
    if (!isRunning())
        return;
    const std::int64_t elapsed = (Clock::nowMillis() - checkedAtMillis_) / 1000;
    // The clock has gone back since the check, so the time since then is unknown: ask again.
    if (elapsed < 0) {
        restart();
        return;
    }
    // With 90 seconds to go, the label reaches 0:00 at 90 and the restart comes at 91.
    if (elapsed <= remaining_) {
        showSeconds(clampToInt(remaining_ - elapsed));
        return;
    }
    // Restarted before the post, because listeners read openedLevel() and isRunning().
    restart();
    notifications().post(JigsawEvent::UNLOCK_LEVEL, this);
}

void JigsawLockTime::showUnder(Node* levelNode) {
    if (parent() != levelNode->parent())
        levelNode->parent()->addChild(this);
    setPosition(levelNode->position() + kDrop);
    setVisible(true);
}

void JigsawLockTime::showSeconds(int seconds) {
    if (text_)
        text_->setText(format("%d:%02d", seconds / 60, seconds % 60));
}
