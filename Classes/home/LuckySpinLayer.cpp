/*
 * Runs one spin at a time as a chain of callbacks. The spin button starts the wheel, at once or
 * after a video; the wheel's last action opens the reward animation, whose end starts a flight of
 * coins or of an item, and both flights finish in onReceiveRewarded, which gives the buttons back.
 * Until then idle_ is false and clicks are ignored. The steps after the draw read prize_, so it
 * must not change before the chain ends.
 */
#include "home/LuckySpinLayer.h"

#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Instance.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/TextUtils.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/CoinFlight.h"
#include "framework/ui/Motions.h"
#include "framework/ui/NodeEffects.h"
#include "framework/ui/PopupView.h"
#include "home/LampAnimCamp.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

#include <cmath>

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kRewardAnimation[] = "csb/home/LuckySpinAnim.csb";
constexpr int kCounterPanelZ = 1000;

// A full blink takes 2 pi / 4, about 1.6 seconds, at rest and half of that for a reward; the chase
// rounds the 12 lamps in 0.4 seconds.
constexpr float kIdleBlink = 4;
constexpr float kRewardBlink = 8;
constexpr float kChaseSpeed = 30;

constexpr float kSegmentAngle = 45;
constexpr float kSpeedUpTime = 3;

// Rounding drops the small errors of float turns: 2070 degrees come back as 270.
float angleWithinTurn(const Node& node) {
    return static_cast<float>(std::lround(node.rotation()) % 360);
}

// It overshoots the segment by 20 degrees and rolls back.
Action* turnToSegment(int segment, float startAngle) {
    // Takes off the angle that the wheel already has, so that the stop depends on the segment
    // alone. For segment 2 from 90 degrees, 1440 - 90 + 360 - 90 is 1620; the other two turns add
    // 360, and the wheel ends at 2070, which is 270 within a turn and brings the segment at 90
    // under the pointer.
    const float runUp = 1440 - kSegmentAngle * static_cast<float>(segment) + 360 - startAngle;
    return sequence(eased(Ease::SineIn, rotateBy(kSpeedUpTime, runUp)),
                    eased(Ease::SineOut, rotateBy(1.7f, 380)), eased(Ease::SineIn, rotateBy(1, -20)));
}

float degreesBetween(int low, int high) {
    return static_cast<float>(Random::between(low, high));
}

// The pointer is pushed aside, rattles over the pegs, and settles with the wheel.
Action* rattle() {
    std::vector<Action*> steps{eased(Ease::SineIn, rotateBy(0.7f, 20 + degreesBetween(0, 5)))};
    float timeLeft = kSpeedUpTime;
    while (timeLeft > 0) {
        for (const auto& [low, high] : {std::pair{0, 10}, std::pair{-10, 0}}) {
            const float angle = degreesBetween(low, high);
            const float duration = Random::within(0.16f, 0.25f);
            steps.push_back(rotateBy(duration, angle));
            timeLeft -= duration;
        }
    }
    // The loop overruns by less than half a second, and 1 + timeLeft takes that off again, so the
    // pointer moves for 0.7 + 3 + 1 + 1 = 5.7 seconds, as long as the wheel. These two turns go to
    // fixed angles because the random ones leave the pointer at an unknown one.
    steps.push_back(eased(Ease::SineOut, rotateTo(1 + timeLeft, -5)));
    steps.push_back(eased(Ease::SineIn, rotateTo(1, 0)));
    return sequence(steps);
}

void credit(RewardItem item, int amount) {
    GameData* data = GameData::getInstance();
    switch (item) {
    case RewardItem::Coins: GameShopData::getInstance()->addCoinNumber(amount); break;
    case RewardItem::Rotate: data->addRotateNum(amount); break;
    case RewardItem::Refresh: data->addRefreshNum(amount); break;
    case RewardItem::Bomb: data->addBombNum(amount); break;
    }
}

// The wheel's stage is opaque once it has faded in, and the screen behind it costs as much to draw as it
// does.
void coverScreen(bool covered) {
    if (auto* scenes = existingInstance<SceneManager>())
        scenes->setCurrLayerVisible(!covered);
}

} // namespace

void LuckySpinLayer::initView() {
    initWithAssetsId(SceneFile::LuckySpin, true);
    if (!rootNode_)
        return;
    wheel_ = viewNode("root/panel/wheel");
    pointer_ = viewNode("root/panel/pointer/point");
    lamps_ = LampAnimCamp::attachTo(viewNode("root/panel/lamp/on"));
    spinButton_ = viewNode("root/btn_spin");
    closeButton_ = viewNode("TRoot/btn_close");
    coinIcon_ = viewNode<Sprite>("TRoot/coin_bg/coin_icon");
    coinLabel_ = viewNode<BitmapLabel>("TRoot/coin_num");
    coinLabel_->setText(splitNumber());

    lamps_->blink(kIdleBlink);
    runOnceActionByCsb(rootNode_, SceneFile::LuckySpin, "show", [this] {
        coverScreen(true);
        highlightSpinButton();
    });
    setFreeSpin(LuckySpinMgr::getInstance()->hasFreeSpin());
}

// Uncovers the screen here too, because a failed video removes the layer without passing through
// leave.
void LuckySpinLayer::onExit() {
    coverScreen(false);
    BasicDialog::onExit();
    notifications().post(notice::closeLuckySpin);
}

void LuckySpinLayer::highlightSpinButton() {
    kelbu::createSlashOnNode(spinButton_, "img/spin/btn_play.png", "img/common/flash.png", 0.6f, 0.01f, true,
                             2, 0.01f);
    spinButton_->run(pulse());
}

void LuckySpinLayer::setFreeSpin(bool free) {
    // freeSpin_ starts as false, so without a free spin the first call ends here and the button
    // keeps the layout of the scene file.
    if (free == freeSpin_)
        return;
    freeSpin_ = free;
    spinButton_->find("icon_label")->setPosition(free ? 163 : 194, 52);
    spinButton_->find("ad")->setVisible(!free);
    closeButton_->setVisible(true);
}

void LuckySpinLayer::setIdle(bool idle) {
    idle_ = idle;
    spinButton_->setVisible(idle);
    closeButton_->setVisible(idle);
}

void LuckySpinLayer::onBtnClicked(Node* sender) {
    if (!idle_)
        return;
    if (sender == closeButton_)
        leave();
    else if (sender == spinButton_)
        freeSpin_ ? doPlaySpin() : watchVideo();
}

void LuckySpinLayer::leave() {
    // Not through setIdle, which would take the buttons away before the hide animation has played.
    idle_ = false;
    if (userOpen_)
        sendEvent("LuckySpin_scene_open_close");
    notifications().post(notice::updateHomeCoin);
    coverScreen(false);
    rootNode_->stopAllActions();
    runOnceActionByCsb(rootNode_, SceneFile::LuckySpin, "hide", [this] { removeFromParent(); });
}

void LuckySpinLayer::watchVideo() {
    if (!ads::offerVideo({.noNetwork = "LuckySpin_ad_noNetwork", .loading = "LuckySpin_ad_noLoading"}))
        return;
    // Comes before the video, so that a second click cannot ask for another one. When no video is
    // offered, the layer stays idle and the player can press again.
    setIdle(false);
    ads::showVideoDirectly(
        this, [this] { doPlaySpin(); }, [this] { onRewardedAdFail(); });
}

void LuckySpinLayer::onRewardedAdFail() {
    sendEvent("LuckySpin_ad_playFaild");
    removeFromParent();
}

// Called by the button for a free spin and by the video's success callback otherwise. The draw
// must come first, since keepPrize and turnToSegment both read prize_.
void LuckySpinLayer::doPlaySpin() {
    AssetsMgr::getInstance()->playEffect(Sound::SpinStart);
    setIdle(false);
    prize_ = LuckySpinMgr::getInstance()->getRandomReward();
    keepPrize();
    lamps_->chase(kChaseSpeed);

    // Looks the same but keeps the angle from growing with each spin; turnToSegment needs the
    // reduced value.
    wheel_->setRotation(angleWithinTurn(*wheel_));
    wheel_->stopAllActions();
    wheel_->run(sequence(turnToSegment(prize_.wheelIndex, wheel_->rotation()), wait(0.35f),
                         call([this] { doReceiveAnim(); })));
    pointer_->stopAllActions();
    pointer_->run(rattle());
}

void LuckySpinLayer::doReceiveAnim() {
    AssetsMgr::getInstance()->playEffect(Sound::SpinReward);
    Node* stand = wheel_->find("anim");
    if (stand && !rewardAnimation_)
        rewardAnimation_ = stand->add(AnimateCsb::create(kRewardAnimation), {0, 0});
    // The prize is already paid, so without an animation the spin can simply end.
    if (!rewardAnimation_)
        return onReceiveRewarded();

    for (const char* path : {"root/particle_l", "root/particle_r"}) {
        auto* confetti = viewNode<ParticleSystem>(path);
        confetti->setVisible(true);
        confetti->restart();
    }
    lamps_->blink(kRewardBlink);

    // The flying picture takes the won segment's frame and stands in for it; onReceiveRewarded
    // shows the segment again.
    rewardPicture_ = rewardAnimation_->find<Sprite>("itemNode");
    rewardPicture_->setFrame(wonSegment()->frame());
    wonSegment()->setVisible(false);
    // The stand turns with the wheel, so it is turned back to keep the picture upright: 90 degrees
    // for a wheel at 270.
    stand->setRotation(360 - angleWithinTurn(*wheel_));
    rewardAnimation_->setEndCallBack(
        [this] { prize_.type == RewardItem::Coins ? doCoinFlyAni() : doItemFlyAni(); });
    rewardAnimation_->play("paly", false);
    rewardAnimation_->setVisible(true);
}

void LuckySpinLayer::doCoinFlyAni() {
    flyCoins(this, {.picture = coinIcon_->pictureName(),
                    .from = rewardPicture_->worldPosition(),
                    .to = coinIcon_->worldPosition(),
                    .onLanding = lightBurst(coinIcon_, zorder::effect)});
    // The balance already holds the prize: with 1000 coins before a prize of 500, the label counts
    // from 1000 to 1500.
    countCoins(coinLabel_, 0.6f, coinsBeforePrize_, GameShopData::getInstance()->coinNumber(),
               [this] { onReceiveRewarded(); });
}

// keepPrize has made the panel by now, as it does for a prize other than coins.
void LuckySpinLayer::doItemFlyAni() {
    counterPanel_->run(
        sequence(PopupView::createShow(),
                 counterPanel_->createFlyItem(rewardPicture_, static_cast<int>(prize_.type), 1),
                 PopupView::createHide(), call([this] { onReceiveRewarded(); })));
}

// In the frame of the draw. The flights come seconds later and show the prize arriving, so they start from
// what was owned before it: the balance noted here, and a panel that read the power counts before it.
void LuckySpinLayer::keepPrize() {
    coinsBeforePrize_ = GameShopData::getInstance()->coinNumber();
    if (prize_.type != RewardItem::Coins && !counterPanel_) {
        counterPanel_ = add(engine::create<PopupView>(), {0, 0}, kCounterPanelZ);
        counterPanel_->setVisible(false);
    }
    credit(prize_.type, prize_.amount);
    LuckySpinMgr* spins = LuckySpinMgr::getInstance();
    // useFreeSpin sets the daily count to 0, so it must run before addDailyCount. The free spin
    // itself then counts as 1, and two more after it make 3.
    if (freeSpin_)
        spins->useFreeSpin();
    spins->addDailyCount();

    sendEvent(freeSpin_ ? "LuckySpin_count_free" : "LuckySpin_count_ad");
    if (userOpen_)
        sendEvent("LuckySpin_scene_open_play");
}

void LuckySpinLayer::onReceiveRewarded() {
    setIdle(true);
    if (rewardAnimation_)
        rewardAnimation_->setVisible(false);
    lamps_->blink(kIdleBlink);
    wonSegment()->setVisible(true);
    // Comes last because keepPrize still needs to know what kind of spin this was; the next one
    // takes a video.
    setFreeSpin(false);
}

Sprite* LuckySpinLayer::wonSegment() const {
    return wheel_->find("item")->findTag<Sprite>(prize_.wheelIndex);
}
