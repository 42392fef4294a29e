// How a power button offers one more power, and shows the ones that arrive.
#include "game/powers/BasicPowerBtn.h"

#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/LabelAtlasEx.h"
#include "framework/ui/Motions.h"
#include "game/dialogs/RewardAdsDialog.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kRiseDigits[] = "atlas/number_power.png";
constexpr char kSignWindow[] = "img/common/mask.png";

} // namespace

// Returns null when the scene file yields no animation.
Node* BasicPowerBtn::createSign(const std::string& path) {
    AnimateCsb* sign = AnimateCsb::create(path);
    if (sign)
        sign->play(true);
    return sign;
}

Node* BasicPowerBtn::createClippedSign(const std::string& path) {
    // The picture is stretched to 500 by 200 with its 2-unit borders kept, and serves as the
    // stencil for the looping sign.
    NineSlice* window = NineSlice::createAround(kSignWindow, {2, 2, 2, 2});
    window->setSize({500, 200});
    ClipNode* clip = ClipNode::create(window);
    clip->setAlphaThreshold(0.95f);
    clip->addChild(createSign(path));
    return clip;
}

// Copies the button's offer settings into a dialog and shows it once all callbacks are in place.
// Paying runs onAddOnePower in the subclass, while the arrival animation hangs on the separate
// showCallback.
void BasicPowerBtn::onBtnAddClicked() {
    if (addPowerType_ != ADD_POWER_TYPE::Offer)
        return;
    RewardAdsDialog* dialog = RewardAdsDialog::create();
    dialog->signNode = getSignNodeOfTip();
    dialog->tipText = getStringOfTip();
    dialog->contentPos = contentPos_;
    dialog->gain = gainType_;
    dialog->setLogKey(powerName_);
    dialog->setGoodId(goodId_);
    // These two callbacks use the button and are tied to its life through guarded. The failure
    // callback carries a finished copy of the event name, so it needs no button.
    dialog->rewardCallback = guarded(this, [this](Object*) { onAddOnePower(); });
    dialog->showCallback = guarded(this, [this](Object*) { playAddAnim(1); });
    dialog->failureCallback = [event = format("item_%s_watch_fail", powerName_.c_str())](Object*) {
        sendEvent(event);
    };
    dialog->show();
}

// The star box has already added the power; this is only its journey.
void BasicPowerBtn::onCollectPowers(Object* boxButton) {
    const auto* box = dynamic_cast<Node*>(boxButton);
    // Each power button observes the same notice, and the tag on the box's button picks the one
    // whose power was won.
    if (!box || box->tag() != powerId_)
        return;
    const Vec2 start = box->parent() ? box->worldPosition() : Vec2(0, 0);
    Sprite* prize = stage().scene()->add(Sprite::create(signName_), start, zorder::flight);
    prize->add(ParticleSystem::create(flyParticle_), prize->size().middle(), -1);

    // The difference is taken on arrival, not at the start: with 5 in GameData and 3 shown it
    // plays a gain of 2, and a refresh during the flight lowers it.
    const auto arrive = guarded(this, [this] { playAddAnim(getRealRetainCount() - retainCount_); });
    // The flight takes 1.9 seconds in all: a hop of 0.3, a pause of 0.1 and a glide of 1.5. The
    // target is read once at the start, so a button that moves meanwhile is not followed.
    prize->run(sequence(together(moveTo(0.2f, start + Vec2(0, 50)), scaleTo(0.2f, 1.1f)),
                        together(moveTo(0.1f, start + Vec2(0, 30)), scaleTo(0.1f, 1)), wait(0.1f),
                        easeOut(1.5f, moveTo(1.5f, icon_->worldPosition())), call(arrive), removeSelf()));
}

// Plays the light on the icon first, and only when it ends shows the rising number and updates the
// count. Outside the scene it does nothing, since onEnter reads the count afresh.
void BasicPowerBtn::playAddAnim(int count) {
    if (!isInScene())
        return;
    AnimateCsb* light = AnimateCsb::createPropLight(icon_->worldPosition(), stage().scene(), zorder::screen);
    // Without the light there is no end callback to wait for, so the count is refreshed now.
    if (!light)
        return onRefreshItem();
    const auto showGain = guarded(this, [this, count] {
        playAddRotateAnim(count);
        onRefreshItem();
    });
    // The light sits on the scene and is removed even if the button has gone; only showGain
    // depends on the button.
    light->setEndCallBack([light, showGain] {
        light->removeFromParent();
        showGain();
    });
}

void BasicPowerBtn::playAddRotateAnim(int count) {
    // A power spent while the prize was on its way has brought the count up to date already.
    if (!countLabel_ || count < 1)
        return;
    LabelAtlasEx* number = LabelAtlasEx::create(format("-%d", count), kRiseDigits, 25, 33, '-');
    if (!number)
        return;
    // The number is added to the scene at the label's place, so the button's pressed scale does
    // not affect it.
    stage().scene()->add(number, countLabel_->worldPosition(), zorder::effect);
    number->setOpacity(0);
    number->run(riseAndFade());
}
