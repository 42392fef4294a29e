/*
 * Builds a panel above the screen's top edge and supplies the actions that move it, fly items into
 * it and count its numbers up. A flight goes from createFlyItem through playFlyAnim to flyItems
 * and countUp, which run side by side and are matched only by their durations. The labels found in
 * initView are the shared state, indexed by type - 1.
 */
#include "framework/ui/PopupView.h"

#include "app/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/AtlasLabel.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/actions/TextTo.h"

using namespace engine;
using namespace engine::act;

namespace {

// The digit strip has the multiplication sign in this character's cell.
constexpr char kCountPrefix[] = "/";
constexpr int kFirstLabelTag = 100;
constexpr int kTargetTag = 0;
constexpr int kItemZ = 101;
constexpr int kLightZ = 102;

constexpr float kSlideDistance = 190;
constexpr float kSlideTime = 0.5f;
constexpr float kFlightTime = 0.5f;
constexpr float kItemInterval = 0.1f;

} // namespace

void PopupView::initView() {
    // With its bottom edge on the screen's top edge the panel starts out of sight; createShow
    // brings it down by kSlideDistance and createHide takes it up by the same amount, so the two
    // must run in pairs.
    rootNode_ = add(createNode(SceneFile::PowerPopup), {visibleSize().width / 2, visibleSize().height});
    if (!rootNode_)
        return;
    rootNode_->setAnchor({0.5f, 0});
    for (int index = 0; index < kPowerCount; ++index) {
        labels_[index] = rootNode_->findTag<AtlasLabel>(kFirstLabelTag + index);
        if (labels_[index])
            labels_[index]->setText(kCountPrefix + std::to_string(getTextNumber(index)));
    }
}

int PopupView::getTextNumber(int index) {
    const GameData& data = *GameData::getInstance();
    // The order is that of the types and of the label tags from kFirstLabelTag on; all three have
    // to change together.
    const std::array counts{data.getRotateNum(), data.getRefreshNum(), data.getBombNum()};
    return index >= 0 && index < kPowerCount ? counts[index] : 0;
}

Action* PopupView::createShow() {
    return sequence(act::show(), moveBy(kSlideTime, {0, -kSlideDistance}));
}

Action* PopupView::createHide() {
    return sequence(wait(0.8f), moveBy(kSlideTime, {0, kSlideDistance}), hide());
}

Action* PopupView::createFlyItem(Sprite* source, int type, int count) {
    const auto fly = [this, source = Ref(source), type, count] { playFlyAnim(source, type, count); };
    // The wait is fixed beforehand: for 5 items it is 1 second, while the last one lands after
    // 0.9. The count ends at 1.1, within the wait that opens createHide.
    return sequence(call(guarded(this, fly)), wait(count * kItemInterval + kFlightTime));
}

void PopupView::playFlyAnim(Sprite* source, int type, int count) {
    // This test also keeps the index type - 1 within labels_ for countUp.
    const bool isPower = type >= 1 && type <= kPowerCount;
    const Node* place = rootNode_ && isPower ? rootNode_->getChildByName(format("item%dBg", type)) : nullptr;
    if (!place)
        return;
    const Node* target = place->getChildByTag(kTargetTag);
    if (target && source && source->frame())
        flyItems(*source, *target, type, count);
    countUp(type - 1, count * kItemInterval);
}

void PopupView::flyItems(const Sprite& source, const Node& target, int type, int count) {
    // Both ends are converted into the popup's space, since the items are its children. It should
    // have finished sliding by now, or the items would move along with it.
    const Vec2 start = toLocal(source.worldPosition());
    const Bezier arc{start + Vec2{-50, 100}, start + Vec2{0, 150}, toLocal(target.worldPosition())};
    const float endScale = target.width() / source.width();
    for (int i = 0; i < count; ++i) {
        Sprite* item = add(Sprite::create(source.frame()), start, kItemZ);
        item->setTag(type - 1);
        // The light is made before removeSelf, because playAddAnim needs the item's position and
        // parent.
        item->run(sequence(wait(i * kItemInterval),
                           together(bezierTo(kFlightTime, arc), scaleTo(0.1f, endScale)),
                           call(&PopupView::playAddAnim), removeSelf()));
    }
}

void PopupView::playAddAnim(Node* node) {
    AnimateCsb::createPropLight(node->position(), node->parent(), kLightZ);
}

void PopupView::countUp(int index, float duration) {
    AtlasLabel* label = labels_[index];
    if (!label)
        return;
    // A new flight of the same power replaces the running count, so that two actions never write
    // to one label. The goal is read right here, so the granted powers must already be in
    // GameData.
    label->stopAllActions();
    label->run(
        sequence(wait(0.6f), TextTo<AtlasLabel>::create(duration, getTextNumber(index), kCountPrefix)));
}
