/*
 * Draws a stretch of road with its level points. A cell loads its scene once; refreshUI then picks
 * the variant for its index, fillItems collects that variant's nodes into items_, and
 * refreshCurItemStatus gives each level its look. What a level looks like follows from comparing
 * it with the current level: lower ones are done, the equal one pulses, higher ones are still
 * ahead. Since cells are recycled, each step also undoes what the previous index left behind. The
 * index has to be right before refreshUI is called.
 */
#include "activity/map/ActivityHomeCell.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/map/ActivityRes.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "framework/helper/CSBManager.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kSceneFile[] = "csb/events/EventMapCell.csb";
constexpr char kBackingName[] = "badgeNodeBg";

// The values are the tags of the variant nodes in the scene file, counting up from 1000 to 1004,
// so their order must not change.
enum Variant { kCap = 1000, kOddPicture, kEvenPicture, kEvenPlain, kOddPlain };
enum Depth { kBackingDepth = 1, kPointDepth, kLabelDepth };

constexpr float kLabelScale = 1.2f;

// Cell 3 with a picture gives 1001, and cell 4 without one gives 1003.
Variant variantOf(int index, bool hasPicture) {
    if (index % 2 == 1)
        return hasPicture ? kOddPicture : kOddPlain;
    return hasPicture ? kEvenPicture : kEvenPlain;
}

Color numberColor(int level, int currentLevel) {
    if (level == currentLevel)
        return {255, 230, 155};
    return level < currentLevel ? Color{231, 173, 107} : Color{138, 96, 72};
}

// A pulse can be stopped halfway, so the scale is set anew each time.
void rest(Node& node, float scale) {
    node.stopAllActions();
    node.setScale(scale);
}

// Takes the scale that it finds as full size, so rest has to come first. A label at 1.2 shrinks to
// 1.08 and grows back.
void breathe(Node& node) {
    const float full = node.scale();
    node.run(forever(sequence(wait(0.01f), scaleTo(0.8f, 0.9f * full), scaleTo(0.8f, full))));
}

// The two points of a cell share a parent, so a backing is known by the point that it lies under.
void setBacking(const Sprite& point, bool wanted) {
    // This place serves both to put a backing down and to recognise one later, so the two must use
    // the same offset.
    const Vec2 place = point.position() + Vec2(0, -1);
    for (Node* sibling : point.parent()->children())
        if (sibling->name() == kBackingName && sibling->position() == place)
            sibling->removeFromParent();
    if (wanted)
        point.parent()
            ->add(Sprite::create(picture::badgeSocket), place, kBackingDepth)
            ->setName(kBackingName);
}

} // namespace

ActivityHomeCell* ActivityHomeCell::create(CellType type, int activityId, int index) {
    auto* cell = engine::create<ActivityHomeCell>();
    // Null if the scene file could not be loaded.
    return cell->init(type, activityId, index) ? cell : nullptr;
}

bool ActivityHomeCell::init(CellType type, int activityId, int index) {
    setCellType(type);
    setIndex(index);
    activityId_ = activityId;
    root_ = add(CSBManager::getInstance()->createNode(kSceneFile), {});
    return root_ != nullptr;
}

void ActivityHomeCell::refreshUI(int currentLevel) {
    const auto* config = ActivityConfigMgr::getInstance();
    const int first = firstLevelOf(index());
    const int pictureId = config->getPictureId(first);
    // Forgets the nodes of the variant shown before. The cap returns early and so keeps no items
    // at all.
    items_ = {};
    // With 60 levels, cell 31 would begin at level 61 and is hidden. Cell 0 counts from 0 and
    // stays visible.
    setVisible(first <= config->getAllLevelNums());
    const Node* variant = showVariant(index() == 0 ? kCap : variantOf(index(), pictureId > 0));
    if (!variant || index() == 0 || !isVisible())
        return;

    if (auto* picture = variant->find<Sprite>("picture")) {
        SpriteFrame* frame = GameRes::map_picture_frame(activityId_, pictureId);
        picture->setVisible(frame != nullptr);
        if (frame)
            picture->setFrame(frame);
    }
    // The items have to be collected before their looks can be set.
    fillItems(*variant, pictureId > 0);
    forceSetCurrentCellNormalUI(currentLevel);
}

// Hides all the variants but one and moves each to the origin, wherever the scene file has it.
// Null if no variant has the tag.
Node* ActivityHomeCell::showVariant(int tag) {
    for (Node* variant : root_->children()) {
        variant->setVisible(variant->tag() == tag);
        variant->setPosition(0, 0);
    }
    return root_->getChildByTag(tag);
}

void ActivityHomeCell::fillItems(const Node& variant, bool hasPicture) {
    const int levelCount = ActivityConfigMgr::getInstance()->getAllLevelNums();
    // Cell 4 begins at level 7, so its items get the levels 7 and 8. The node names count from 1
    // as k does.
    for (int k = 1; ActivityLevelItem & item : items_) {
        item = {.point = variant.find<Sprite>(format("btn_%d", k)),
                .label = variant.find<Label>(format("font_%d", k)),
                .path = variant.find<ImageView>(format("pro_%d", k)),
                .level = firstLevelOf(index()) + k - 1,
                .hasPicture = hasPicture};
        if (item.isFilled()) {
            item.point->setZOrder(kPointDepth);
            item.label->setZOrder(kLabelDepth);
        }
        // The groove depends only on whether the level exists, while the path laid over it also
        // depends on the player's progress.
        if (Node* groove = variant.find(format("road_%d", k)))
            groove->setVisible(item.level <= levelCount);
        ++k;
    }
}

void ActivityHomeCell::forceSetCurrentCellNormalUI(int currentLevel) {
    const int levelCount = ActivityConfigMgr::getInstance()->getAllLevelNums();
    for (ActivityLevelItem& item : items_) {
        // The path is drawn up to and including the current level.
        if (item.path)
            item.path->setVisible(item.level <= currentLevel && item.level <= levelCount);
        refreshCurItemStatus(item, item.level, currentLevel, levelCount);
    }
}

// Works on the item and numbers passed in and not on the cell, so an item can be drawn as it would
// look at another state of progress. The level given is stored in the item.
void ActivityHomeCell::refreshCurItemStatus(ActivityLevelItem& item, int level, int currentLevel,
                                            int levelCount) {
    if (!item.isFilled())
        return;
    item.level = level;
    const auto* config = ActivityConfigMgr::getInstance();
    const int badgeId = config->getBadgeId(level);
    const bool isReward = config->isRewardLevel(level);
    // With an odd count such as 59, the last cell has 59 and 60, and the second is hidden here.
    const bool exists = level > 0 && level <= levelCount;
    // A badge shows only once its level is beaten; until then the point has its number or its
    // reward picture.
    const bool showsBadge = exists && badgeId > 0 && level < currentLevel;

    item.point->setVisible(exists);
    item.label->setVisible(exists && !isReward && !showsBadge);
    // Runs before the exit below, so that a hidden item keeps neither a pulse nor a backing from
    // earlier use.
    rest(*item.point, 1);
    rest(*item.label, kLabelScale);
    setBacking(*item.point, showsBadge);
    if (!exists)
        return;

    // Without a frame the point keeps the picture it had.
    if (SpriteFrame* frame = GameRes::map_level_frame(badgeId, isReward, level, currentLevel))
        item.point->setFrame(frame);
    item.label->setText(std::to_string(level));
    item.label->setColor(numberColor(level, currentLevel));
    if (level == currentLevel) {
        breathe(*item.point);
        breathe(*item.label);
    }
}

void ActivityHomeCell::stopItemAction() {
    for (const ActivityLevelItem& item : items_) {
        if (item.isFilled()) {
            rest(*item.point, 1);
            rest(*item.label, 1);
        }
    }
}

// In cell 4 this finds levels 7 and 8 and gives null for others.
ActivityLevelItem* ActivityHomeCell::getLevelItemWithLevel(int level) {
    const auto found = std::ranges::find(items_, level, &ActivityLevelItem::level);
    return found != items_.end() ? &*found : nullptr;
}

ActivityLevelItem* ActivityHomeCell::getLevelItemWithIndex(int index) {
    // The pointer leads into the cell itself and shows another level after the cell is recycled.
    return index >= 0 && index < std::ssize(items_) ? &items_[index] : nullptr;
}
