/*
 * Shows a bubble with a picture and a count, opening in two beats: the bubble stretches up from
 * its foot, then the content unfolds inside it. Visibility is the whole open state: show sets it
 * at once and hide clears it only after shrinking, so a show in between simply takes over.
 */
#include "game/starbox/BoxCollectProgressTip.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/LabelAtlasEx.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kBubblePicture[] = "img/game/rotate/boxs.png";
constexpr char kDigits[] = "atlas/box_number.png";

constexpr float kIconScale = 0.6f;
constexpr float kBubbleTime = 0.2f;

const Vec2 kFoot{0.5f, 0};

// The wait is as long as the bubble's growth, so the content stays flat until there is room for
// it.
void unfold(Node* node, float scale) {
    node->stopAllActions();
    node->setScale(scale, 0);
    node->run(sequence(wait(kBubbleTime), scaleTo(0.15f, scale)));
}

} // namespace

bool BoxCollectProgressTip::init() {
    bubble_ = add(Sprite::create(kBubblePicture), {0, 0});
    bubble_->setAnchor(kFoot);
    bubble_->setVisible(false);
    icon_ = bubble_->add(Sprite::create(), {0, 0});
    icon_->setAnchor(kFoot);
    countLabel_ = bubble_->add(LabelAtlasEx::create("/0", kDigits, 16, 22, '/'), {0, 0});
    if (!countLabel_)
        return false;
    countLabel_->setAnchor(kFoot);
    return true;
}

void BoxCollectProgressTip::show(std::string_view iconPicture, int count) {
    bubble_->stopAllActions();
    bubble_->setVisible(true);
    bubble_->setScale(1, 0.1f);
    bubble_->run(scaleTo(kBubbleTime, 1));

    icon_->setPicture(iconPicture);
    countLabel_->setString(format("/%d", count));
    // This follows the new picture and text because it measures both.
    placeContent();
    unfold(icon_, kIconScale);
    unfold(countLabel_, 1);
}

void BoxCollectProgressTip::placeContent() {
    const Vec2 middle = bubble_->size().middle();
    // An icon 80 wide and a label 32 wide give (40 + 16 - 10) / 2 = 23, so they sit 23 to either
    // side of the middle. Both are lowered by half their height because they are anchored at the
    // foot.
    const float aside = (icon_->width() / 2 + countLabel_->width() / 2 - 10) / 2;
    icon_->setPosition(middle + Vec2{-aside, -icon_->height() * kIconScale / 2});
    countLabel_->setPosition(middle + Vec2{aside, -countLabel_->height() / 2});
}

void BoxCollectProgressTip::hide() {
    bubble_->stopAllActions();
    if (isOpen())
        bubble_->run(sequence(scaleTo(kBubbleTime, 0.01f), act::hide()));
}

bool BoxCollectProgressTip::isOpen() const {
    return bubble_->isVisible();
}
