/*
 * Builds one row of the map from scene data and refills it for whatever row number it is given.
 * While the scene is being built, sortNode files the nodes by tag into stops_ and ikons_;
 * initWithData then adds the numbers and remembers the road pictures. After that, each initItem
 * call rewrites tags, numbers, roads and icons from the current game data.
 */
#include "jigsaw/JigsawMapItem.h"

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/scenefile/SceneFile.h"
#include "framework/ui/LabelAtlasEx.h"
#include "jigsaw/JigsawLockTime.h"
#include "jigsaw/JigsawMapSource.h"

using namespace engine;

namespace {

constexpr int kFirstLevelTag = 100;
constexpr int kFirstRoadTag = 1000;
constexpr int kFirstIkonTag = 2000;
constexpr int kPassedMarkTag = 1;
constexpr int kPavingTag = 0;
constexpr int kRoadTurns = 2;

} // namespace

JigsawMapItem::JigsawMapItem() = default;
JigsawMapItem::~JigsawMapItem() = default;

LabelAtlasEx* JigsawMapItem::createNumber(std::string_view strip) {
    return LabelAtlasEx::create("", strip, 32, 43, '0');
}

void JigsawMapItem::initWithData(JigsawMapSource* source) {
    source_ = source;
    recordLevel_ = JigsawGameData::getInstance()->getRecordLevel();
    // Fills stops_ and ikons_ through sortNode, so the loop below can rely on them.
    root_ = buildScene(source->getCsbData(), [this](Node* node) { sortNode(node); });
    if (!root_)
        return;
    add(root_, {(visibleSize().width - kWidth) / 2, 0});

    for (int place = 0; place < kLevels; ++place) {
        Stop& stop = stops_[place];
        source->pushLevelNode(stop.node);
        const Vec2 middle = stop.node->size().middle();
        stop.plainNumber = stop.node->add(createNumber(), middle, 1);
        stop.lightNumber = stop.node->add(createNumber("img/jigsaw_map/num_light.png"), middle, 1);
        stop.paving = stop.road->findTag<Sprite>(kPavingTag);
        // Taken from the scene as built, before showRoad puts other frames on the pavings.
        roadPalette_[place] = stop.paving->frame();
    }
}

// Works only during the build: showLevel later overwrites the tags of the level nodes with level
// numbers.
void JigsawMapItem::sortNode(Node* node) {
    const int tag = node->tag();
    if (tag >= kFirstLevelTag && tag < kFirstLevelTag + kLevels)
        stops_[tag - kFirstLevelTag].node = node;
    else if (tag >= kFirstRoadTag && tag < kFirstRoadTag + kLevels)
        stops_[tag - kFirstRoadTag].road = node;
    else if (tag >= kFirstIkonTag && tag < kFirstIkonTag + std::ssize(ikons_))
        ikons_[tag - kFirstIkonTag] = dynamic_cast<Sprite*>(node);
}

void JigsawMapItem::initItem(int row) {
    if (!root_)
        return;
    root_->setVisible(row > 0);
    if (row == 0)
        return;
    // The road out of a row ends beneath the first level of the next.
    setZOrder(row);
    // The countdown may still hang here from the levels shown before. It is hidden ahead of the
    // loop, since showLevel shows it again if the locked level is in this row.
    if (Node* countdown = root_->getChildByTag(JigsawLockTime::kTag))
        countdown->setVisible(false);

    for (int place = 0; place < kLevels; ++place) {
        // Row 2 holds levels 4 * 1 + 0 + 1 = 5 to 8.
        const int level = kLevels * (row - 1) + place + 1;
        showLevel(stops_[place], level);
        showRoad(place, level);
    }
    stops_.back().road->setVisible(kLevels * row != JigsawGameData::getInstance()->getLastLevel());
    showIkons(row);
}

void JigsawMapItem::showLevel(const Stop& stop, int level) {
    const JigsawGameData* data = JigsawGameData::getInstance();
    // getTouchNode and JigsawMapSource::getLevelNode tell levels by this tag.
    stop.node->setTag(level);

    JigsawLockTime* countdown = source_->getLockTime();
    if (level == data->getLockLevel() && countdown->isRunning())
        countdown->showUnder(stop.node);

    if (level == source_->getSelectLv())
        source_->doSelectAnim(stop.node);
    else
        JigsawMapSource::stopSelectAnim(stop.node);

    const bool passed = level < data->getRecordLevel();
    stop.node->getChildByTag(kPassedMarkTag)->setVisible(passed);
    stop.plainNumber->setVisible(passed);
    stop.lightNumber->setVisible(!passed);
    (passed ? stop.plainNumber : stop.lightNumber)->setString(level);
}

// Only roads out of passed levels are paved, and the one that leads to the record level is lit.
// With a record of 7, level 6 at place 1 takes frame 1 + 2 = 3, and level 5 at place 0 takes frame
// 0.
void JigsawMapItem::showRoad(int place, int level) {
    const int record = JigsawGameData::getInstance()->getRecordLevel();
    Sprite* paving = stops_[place].paving;
    paving->setVisible(level < record);
    paving->setFrame(roadPalette_[place % kRoadTurns + (level + 1 == record ? kRoadTurns : 0)]);
}

void JigsawMapItem::showIkons(int row) {
    // At least one pair, so that the remainder below never divides by zero. With 35 icons there
    // are 17 pairs: row 17 shows 33 and 34, and row 18 starts again with 1 and 2.
    const int pairs = std::max(ikonCount_ / 2, 1);
    const int pair = (row - 1) % pairs + 1;
    setIkon(2 * pair - 1, 0);
    setIkon(2 * pair, 1);
}

void JigsawMapItem::setIkon(int index, int slot) {
    // An index without a picture leaves the slot as it was.
    if (SpriteFrame* frame = source_->ikonSpriteFrame(index == 0 ? ikonCount_ : index))
        ikons_[slot]->setFrame(frame);
}

Node* JigsawMapItem::getTouchNode(Vec2 worldPoint) const {
    if (!root_ || !root_->isVisible())
        return nullptr;
    // The record level itself counts as reached, even while it is locked, so that it can be
    // selected.
    for (const Stop& stop : stops_)
        if (stop.node->tag() <= recordLevel_ && stop.node->containsWorldPoint(worldPoint))
            return stop.node;
    return nullptr;
}
