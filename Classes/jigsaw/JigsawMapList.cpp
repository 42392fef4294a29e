#include "jigsaw/JigsawMapList.h"

#include "engine/input/Touch.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/AnimateCsb.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawLockTime.h"
#include "jigsaw/JigsawMapItem.h"

#include <cmath>

using namespace engine;

namespace {

constexpr char kBurstScene[] = "anim/blast_wood.csb";
// The burst is drawn for a square of the board, which is half as wide as a level.
constexpr float kBurstScale = 2;
constexpr char kCountdownTimer[] = "countdown";
constexpr float kJitter = 2;
// Where the map takes a level to stand when it centres one: the first this high on the road, each next one
// a quarter of a row higher, as the levels climb the rows. Any other step drifts from the road by as much at
// every level, until far along it the level stands out of the middle and its countdown under the offer.
constexpr float kFirstLevelHeight = 135;
constexpr float kLevelDistance = JigsawMapItem::kHeight / JigsawGameData::kLevelsPerChapter;

} // namespace

JigsawMapList* JigsawMapList::create(Size viewSize) {
    auto* list = engine::create<JigsawMapList>();
    list->setSize(viewSize);
    return list;
}

bool JigsawMapList::init() {
    setSource(&rows_);
    setDelegate(&rows_);
    setMoveCheck([this](ScrollView*, float distance) { return onMoveCheckCallback(distance); });
    observe(JigsawEvent::UNLOCK_LEVEL, &JigsawMapList::onUnlockLevel);
    observe(JigsawEvent::UNLOCK_LEVEL_ADS, &JigsawMapList::onUnlockLevelAds);
    every(1, kCountdownTimer, [this](float) { rows_.getLockTime()->updateTimeLabel(); });
    return TableView::init();
}

void JigsawMapList::centreOn(int level) {
    setOffset({0, height() / 2 - kLevelDistance * (static_cast<float>(level) - 1) - kFirstLevelHeight});
}

bool JigsawMapList::onMoveCheckCallback(float distance) const {
    return !touchedCell() || std::abs(distance) > kJitter;
}

void JigsawMapList::onTouchEnded(Touch& touch) {
    setTouchPos(touch.location);
    TableView::onTouchEnded(touch);
}

void JigsawMapList::onUnlockLevel() {
    JigsawLockTime* countdown = rows_.getLockTime();
    // Once its level has scrolled away, the countdown lies in a row that shows other levels.
    if (Node* opened = rows_.getLevelNode(countdown->openedLevel())) {
        countdown->showUnder(opened);
        do_paly_anim(countdown);
    }

    Node* locked = rows_.getLevelNode(JigsawGameData::getInstance()->getLockLevel());
    if (locked && countdown->isRunning())
        countdown->showUnder(locked);
    else
        countdown->setVisible(false);

    if (Node* selected = rows_.getLevelNode(rows_.getSelectLv()))
        rows_.doSelectAnim(selected);
}

void JigsawMapList::onUnlockLevelAds() {
    rows_.getLockTime()->restart();
    onUnlockLevel();
}

void do_paly_anim(Node* countdown) {
    AnimateCsb* burst = countdown->parent() ? AnimateCsb::create(kBurstScene) : nullptr;
    if (!burst)
        return;
    countdown->parent()->add(burst, countdown->position() - JigsawLockTime::kDrop);
    burst->setScale(kBurstScale);
    burst->play(false);
    burst->setAutoRemove();
    AssetsMgr::getInstance()->playEffect(Sound::BreakSnow);
}
