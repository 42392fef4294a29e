/*
 * Supplies the map list with rows and holds what the rows share: the countdown, the scene bytes,
 * the icon frames, the level nodes and the selection. cellAt builds a row only when none can be
 * reused, then refills it. A tap goes through cellTouched, which moves the highlight at once and
 * posts SELECT_LV afterwards.
 */
#include "jigsaw/JigsawMapSource.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/FrameCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/Files.h"
#include "framework/helper/AssetsMgr.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawLockTime.h"
#include "jigsaw/JigsawMapItem.h"
#include "jigsaw/JigsawMapList.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kRowScene[] = "csb/jigsaw/MapItem.csb";
constexpr int kMaxIkons = 35;
constexpr float kMarginHeight = 50;
constexpr int kRingTag = 0;

} // namespace

JigsawMapSource::JigsawMapSource()
    : lockTime_(engine::create<JigsawLockTime>()), csbData_(files().readBytes(kRowScene)) {
    // The scene bytes are read once above, and each new row is built from them.
    const JigsawGameData* data = JigsawGameData::getInstance();
    selectLv_ = std::min(data->getRecordLevel(), data->getLastLevel());
    // One row per chapter plus the margin row 0: 200 levels at four a chapter make 51 rows.
    rowCount_ = data->getLastLevel() / JigsawGameData::kLevelsPerChapter + 1;

    for (int index = 1; index <= kMaxIkons; ++index) {
        SpriteFrame* frame = frames().find(format("img/ikon/img_%02d.png", index));
        // Loading ends at the first number without a picture, so the frames have no gaps and icon
        // n is at n - 1.
        if (!frame)
            break;
        ikonFrames_.emplace_back(frame);
    }
}

JigsawMapSource::~JigsawMapSource() = default;

Size JigsawMapSource::cellSize(TableView*, int index) {
    return {JigsawMapItem::kWidth, index == 0 ? kMarginHeight : JigsawMapItem::kHeight};
}

TableCell* JigsawMapSource::cellAt(TableView* table, int index) {
    auto* row = static_cast<JigsawMapItem*>(table->dequeueCell());
    if (!row) {
        row = engine::create<JigsawMapItem>();
        row->initWithData(this);
        // Set before initItem, which uses the count to choose the row's icons.
        row->setIkonCount(static_cast<int>(ikonFrames_.size()));
    }
    row->initItem(index);
    return row;
}

void JigsawMapSource::cellTouched(TableView* table, TableCell* cell) {
    // JigsawMapList::onTouchEnded stores the point before the table handles the touch, so it
    // belongs to this tap.
    const Vec2 point = static_cast<JigsawMapList*>(table)->getTouchPos();
    Node* node = static_cast<JigsawMapItem*>(cell)->getTouchNode(point);
    if (!node)
        return;
    AssetsMgr::getInstance()->playClickEffect();
    if (node->tag() != selectLv_) {
        // Changed before doSelectAnim, which compares it with the lock level.
        selectLv_ = node->tag();
        doSelectAnim(node);
    }
    // The answer may be to leave the screen, which can wait until the touch is over.
    postToMainThread(guarded(node, [node] { notifications().post(JigsawEvent::SELECT_LV, node); }));
}

void JigsawMapSource::setLockTime(JigsawLockTime* countdown) {
    lockTime_ = countdown;
}

SpriteFrame* JigsawMapSource::ikonSpriteFrame(int index) const {
    return index >= 1 && index <= std::ssize(ikonFrames_) ? ikonFrames_[index - 1].get() : nullptr;
}

// Null when no visible row shows the level, as when it has scrolled away.
Node* JigsawMapSource::getLevelNode(int level) const {
    // Spare rows, and the one that serves as the margin, still carry the tags of what they showed last.
    for (const Ref<Node>& node : levelNodes_)
        if (node->tag() == level && node->isInScene() && node->parent()->isVisible())
            return node;
    return nullptr;
}

void JigsawMapSource::doSelectAnim(Node* node) {
    // Only one level pulses at a time, so the previous one is put to rest first.
    if (highlighted_)
        stopSelectAnim(highlighted_);
    highlighted_ = node;
    stopSelectAnim(node);
    // A locked selection gets neither ring nor pulse. JigsawMapList::onUnlockLevel calls this
    // again after an unlock, and then both start.
    if (selectLv_ == JigsawGameData::getInstance()->getLockLevel())
        return;
    node->getChildByTag(kRingTag)->setVisible(true);
    node->run(forever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1))));
}

// Also used by JigsawMapItem::showLevel on reused nodes, which may still pulse for the level they
// showed before. The scale is reset because the pulse can be cut off anywhere between 1 and 1.1.
void JigsawMapSource::stopSelectAnim(Node* node) {
    node->getChildByTag(kRingTag)->setVisible(false);
    node->setScale(1);
    node->stopAllActions();
}
