// What the event map shows after a won level.
#include "activity/map/ActivityHomeLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/map/ActivityHomeCell.h"
#include "activity/map/ActivityHomeMap.h"
#include "activity/map/ActivityRes.h"
#include "activity/map/MyProgressFromTo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/Timeline.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/TimelinePlay.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kRaysPicture[] = "img/common/rays.png";

constexpr int kCelebrationDepth = 10;
// Both are compared for equality with the frame of a timeline event, so they must match frames at
// which the scene file fires one.
constexpr int kBoxOpensFrame = 50;
constexpr int kCoinsBurstFrame = 147;

constexpr float kRoadWidth = 40;
// The road's picture is drawn for a tall cell, and is this much too long for a plain one.
constexpr float kRoadSurplus = 65;

// Both flights start above `middle`, are stamped onto the screen, rest, and swing round to `goal`.
Action* badgeFlight(Vec2 middle, Vec2 goal) {
    // The steps up to the end of the rest take 0.416 + 0.066 + 0.05 + 0.633 = 1.165 seconds, which
    // is also the delay after which the veil lifts; a change to one needs the other.
    const auto to = [middle](float time, float x, float y) { return moveTo(time, middle + Vec2(x, y)); };
    return sequence(together(to(0.416f, 6.33f, 156.39f), scaleTo(0.416f, 1), rotateTo(0.416f, 9.06f)),
                    together(scaleTo(0.066f, 1.7f), rotateTo(0.066f, -26.51f)),
                    together(scaleTo(0.05f, 1.5f), rotateTo(0.05f, 0)), wait(0.633f),
                    to(0.166f, 6.33f, 100.39f), to(0.25f, 6.33f, 430), to(0.05f, 23.78f, 465.09f),
                    to(0.083f, 81.66f, 463.61f), to(0.033f, 104.82f, 447.62f), to(0.083f, 189.61f, 366.07f),
                    to(0.083f, 202.27f, 259.3f), together(moveTo(0.3f, goal), scaleTo(0.3f, 0.8f)),
                    scaleTo(0.083f, 1));
}

// Keeps time with badgeFlight(): the rest ends at 0.416 + 0.116 + 0.633 = 1.165 seconds here too,
// and the moves after it last as long. The shadow reaches `goal` with the badge, at 2.213 seconds,
// and is gone while the badge takes another 0.083 to grow from 0.8 to 1.
Action* shadowFlight(Vec2 middle, Vec2 goal) {
    const auto to = [middle](float time, float x, float y) { return moveTo(time, middle + Vec2(x, y)); };
    const auto toScaled = [&](float time, float x, float y, float scale) {
        return together(to(time, x, y), scaleTo(time, scale));
    };
    return sequence(toScaled(0.416f, 7.89f, 153.65f, 0.941f), scaleTo(0.116f, 1.558f), wait(0.633f),
                    to(0.166f, 9.16f, 90.17f), to(0.25f, 9.15f, 424.93f), to(0.05f, 20.31f, 404.01f),
                    toScaled(0.083f, 66.33f, 403.96f, 1.418f), to(0.033f, 87.95f, 408.41f),
                    toScaled(0.083f, 164.94f, 316.11f, 1.349f), toScaled(0.083f, 171.18f, 183.69f, 1.192f),
                    together(moveTo(0.3f, goal), scaleTo(0.3f, 0.6f)));
}

Sprite* createWonBadge(int level) {
    const int badgeId = ActivityConfigMgr::getInstance()->getBadgeId(level);
    // Asking with `level + 1` as the current level makes this one count as passed, which gives the
    // badge itself, or the plain one, and not the empty socket.
    Sprite* badge = Sprite::create(GameRes::map_level_frame(badgeId, false, level, level + 1));
    if (SpriteFrame* large = GameRes::map_large_badge_frame(badgeId)) {
        // The size is taken before the frame is swapped and put back after it, so scale 1 is the
        // size on the map with either picture.
        const Size onMap = badge->size();
        badge->setFrame(large);
        badge->setSize(onMap);
    }
    return badge;
}

// It shines for as long as the badge rests.
Node* createBadgeLight() {
    Sprite* rays = Sprite::create(kRaysPicture);
    rays->setScale(0);
    rays->run(rotateBy(1.4f, 60));
    rays->run(sequence(wait(0.416f), scaleTo(0.15f, 1.9f), wait(0.6f), fadeOut(0.1f), removeSelf()));
    return rays;
}

Action* liftVeil(float after, float fadeTime) {
    return sequence(wait(after), fadeOut(fadeTime), wait(0.5f), removeSelf());
}

} // namespace

void ActivityHomeLayer::toPlayTableViewAnim(int level) {
    const auto* config = ActivityConfigMgr::getInstance();
    ActivityHomeCell* cell = map_->shownLevelCell(ActivityHomeCell::indexOfLevel(level));
    ActivityLevelItem* item = cell ? cell->getLevelItemWithLevel(level) : nullptr;
    // Ends before the map is disabled, so a level whose cell is out of sight leaves it as it was.
    // isFilled() vouches for `point`, which the badge flies to.
    if (level > config->getAllLevelNums() || !item || !item->isFilled())
        return;
    map_->setEnabled(false);
    map_->forceRefreshLastLevelUI(level);
    cell->stopItemAction();

    ActivityHomeCell* nextCell = map_->shownLevelCell(ActivityHomeCell::indexOfLevel(level + 1));
    const ActivityLevelItem* nextItem =
        nextCell && !config->isMaxLevel(level) ? nextCell->getLevelItemWithLevel(level + 1) : nullptr;
    // The badge is asked for first, so a level of both kinds would take the badge's way and not
    // reach payReward(). A plain level has nothing to land; it goes straight to the road, and
    // refreshTableView() follows at the end of that.
    if (config->isBadgeLevel(level))
        showBadgeLevelCompletedAni(level, *item, nextItem);
    else if (config->isRewardLevel(level))
        showRewardLevelCompletedAni(level, *item, nextItem);
    else
        runProgressAnim(nextItem);
}

void ActivityHomeLayer::showBadgeLevelCompletedAni(int level, ActivityLevelItem& item,
                                                   const ActivityLevelItem* nextItem) {
    const Vec2 middle = size().middle();
    const Vec2 goal = toLocal(item.point->worldPosition());
    createMask(kCelebrationDepth, true)->run(liftVeil(1.165f, 0.1f));
    add(createBadgeLight(), middle + Vec2(6.33f, 156.39f), kCelebrationDepth);

    Sprite* shadow =
        add(Sprite::create(picture::badgeSocket), middle + Vec2(-12.15f, 442.79f), kCelebrationDepth);
    shadow->setColor(kBlack);
    shadow->setOpacity(150);
    shadow->setScale(3.25f);
    shadow->run(sequence(shadowFlight(middle, goal), removeSelf()));

    Sprite* badge = add(createWonBadge(level), middle + Vec2(-23.48f, 589.38f), kCelebrationDepth);
    badge->setScale(3);
    badge->setRotation(231.41f);
    // land() redraws the item under the badge, which stays 0.1 seconds longer and so hides the
    // change.
    badge->run(sequence(badgeFlight(middle, goal), call([this, &item, nextItem] { land(item, nextItem); }),
                        wait(0.1f), removeSelf()));
}

void ActivityHomeLayer::showRewardLevelCompletedAni(int level, ActivityLevelItem& item,
                                                    const ActivityLevelItem* nextItem) {
    auto* config = ActivityConfigMgr::getInstance();
    // Paid before the box is loaded, so the coins depend neither on the scene file nor on the
    // animation reaching its end.
    config->payReward(level);

    Node* box = createNode(SceneFile::EventRewardBox);
    Timeline* timeline = createTimeline(SceneFile::EventRewardBox);
    // Without the box the celebration is skipped, but land() must still run, as the way to
    // refreshTableView() leads through it.
    if (!box || !timeline) {
        land(item, nextItem);
        return;
    }
    ImageView* veil = createMask(kCelebrationDepth, true);
    // The veil is half clear, and the box must not be.
    veil->setCascadeOpacity(false);
    veil->add(box, size().middle(), 1);
    veil->run(liftVeil(4.05f, 0.5f));

    // The font draws the dash as a plus sign.
    if (auto* amount = box->find<Label>("num"))
        amount->setText(format("-%d", config->getRewardInfo(level)));
    auto* burst = box->find<ParticleSystem>("parti");
    // Keeps the particles back until kCoinsBurstFrame, where the handler restarts them.
    if (burst)
        burst->stopEmitting();
    timeline->setEventHandler([burst](const FrameEvent& event) {
        if (event.frame == kBoxOpensFrame)
            AssetsMgr::getInstance()->playEffect(Sound::BoxOpen, false);
        else if (event.frame == kCoinsBurstFrame && burst)
            burst->restart();
    });
    playOnce(box, timeline, {}, [this, box, &item, nextItem] {
        box->removeFromParent();
        land(item, nextItem);
    });
}

void ActivityHomeLayer::land(ActivityLevelItem& item, const ActivityLevelItem* nextItem) {
    const int levelCount = ActivityConfigMgr::getInstance()->getAllLevelNums();
    ActivityHomeCell::refreshCurItemStatus(item, item.level, item.level + 1, levelCount);
    runProgressAnim(nextItem);
}

void ActivityHomeLayer::runProgressAnim(const ActivityLevelItem* nextItem) {
    const ImageView* path = nextItem ? nextItem->path : nullptr;
    // With no next level in sight, or no picture for its road, there is nothing to fill, and the
    // map is brought up to date at once.
    if (!path || !path->frame()) {
        refreshTableView();
        return;
    }
    using Bend = MyProgressTimer::ProgressType;
    // The parity of the level picks the bend: level 7 gets LeftTop, level 8 TopLeft.
    auto* road = MyProgressTimer::create(Sprite::create(path->frame()),
                                         nextItem->level % 2 == 1 ? Bend::LeftTop : Bend::TopLeft, kRoadWidth,
                                         nextItem->hasPicture ? 0 : kRoadSurplus);
    // Takes over the anchor, the place and the flips of the lit road, the flips as a scale of -1,
    // so that it grows exactly where that road lies.
    road->setAnchor(path->anchor());
    road->setScale(path->isFlippedX() ? -1 : 1, path->isFlippedY() ? -1 : 1);
    path->parent()->add(road, path->position());
    road->run(sequence(MyProgressFromTo::create(1.5f, 0, 100), call([this, road] {
                           // The growing road leaves before the refresh: it hangs among the cell's
                           // nodes, and would otherwise stay on top of what the refresh draws.
                           road->removeFromParent();
                           refreshTableView();
                       })));
}
