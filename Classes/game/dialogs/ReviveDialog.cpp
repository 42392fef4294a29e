/*
 * Shows the lost game's score, a cycle of help pictures and a pulsing button that offers a revive
 * for a video. A press on revive hides the dialog, stops the pictures and starts the video, whose
 * outcome decides what follows: a reward grants and then shows the revive, a cancel closes the
 * dialog, and a time-out or a failed start brings the offer back. Both buttons share `clickable_`,
 * so that only one answer is under way at a time. Timers are stopped by name, and the current
 * picture carries the actions that move the cycle on.
 */
#include "game/dialogs/ReviveDialog.h"

#include "app/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/text/SystemLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/LocalString.h"
#include "framework/ui/DialogParts.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/NodeEffects.h"
#include "game/dialogs/ScoreLabel.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kRevivePicture[] = "btn_resurrection.png";
constexpr int kHelpPictureCount = 3;

constexpr char kHelpTimer[] = "updateHelpImage";
constexpr char kPulseTimer[] = "playReviveBtnAnim";
constexpr float kFirstHelpInterval = 3;
constexpr float kLaterHelpInterval = 2.5f;
constexpr float kHelpRest = 4;
// Seconds for which both buttons ignore presses after a video was refused.
constexpr float kRefusalLock = 2;

const Vec2 kReviveButtonPlace{0, -290};

// Starts a light's flash from a known state. The last flash may have left it grown or half faded,
// and the scale of 0 that hides some lights at first would keep them unseen.
void flash(Node* light, Action* action) {
    light->stopAllActions();
    light->setOpacity(0);
    light->setScale(1);
    light->run(action);
}

} // namespace

ReviveDialog::ReviveDialog() {
    // Every `path` call puts this prefix before a picture's name, so it has to be set before
    // `initView` builds anything.
    pathPrefix_ = "img/gameOver/revive/";
    AssetsMgr::getInstance()->toloadPlist(Sheet::GameOver);
}

void ReviveDialog::initView() {
    sendEvent(eventName("relive_show_%d"));
    Node* panel = createFramedPanel(createRootBox(840), 22, "lan_btn_continue.png", 365);
    panel->add(Sprite::create(path("stage.png")), {0, 42});
    panel->add(createScoreLabel(GameData::getInstance()->getCurScoreNum()), {0, 273}, 10);
    // An empty picture to begin with: `updateHelpImage` takes the parent and the position of its
    // successor from the picture that it replaces.
    helpPicture_ = panel->add(Sprite::create(), {0, 56});
    panel->add(SystemLabel::create(
                   getLocalString("get_more_points"),
                   {.font = font::system, .fontSize = 34, .color = {245, 200, 125}, .box = {496, 84}}),
               {0, -171}, 30);
    addReviveButton(panel);
    addSkipButton(panel);
    schedulePulse();
    cycleHelpImages(kFirstHelpInterval);
}

// The lights are made invisible, by scale or by opacity, until the first pulse. When the button
// cannot be made, `reviveButton_` and the two lights on it stay null, and `schedulePulse` then
// never starts the pulse that would use them.
void ReviveDialog::addReviveButton(Node* panel) {
    lightBehind_ = panel->add(Sprite::create(path("btn_light2.png")), kReviveButtonPlace);
    lightBehind_->setScale(0);

    reviveButton_ = MySprite::createWithSpriteFrameName(
        path(kRevivePicture), [this](Node*) { onClickRevive(); }, EClickEffect::Shrink);
    if (!reviveButton_)
        return;
    panel->add(reviveButton_, kReviveButtonPlace);
    lightUnder_ = addCentered(reviveButton_, path("btn_light4.png"));
    // Below the button's own picture, while `lightOver_` lies above it.
    lightUnder_->setZOrder(-1);
    lightUnder_->setScale(0);
    lightOver_ = addCentered(reviveButton_, path("btn_light3.png"));
    lightOver_->setZOrder(1);
    lightOver_->setOpacity(0);
    addCentered(reviveButton_, path("btn_icon_ad.png"));
    settleOnPress(reviveButton_);
}

void ReviveDialog::addSkipButton(Node* panel) {
    MySprite* skip = MySprite::createWithSpriteFrameName(
        path("btn_skip.png"), [this](Node*) { onClickClose(); }, EClickEffect::Shrink);
    if (!skip)
        return;
    panel->add(skip, {274, 437}, 30);
    skip->setOpacity(0);
    skip->setEnabled(false);
    // Skipping is possible only after 4 seconds: 3 of waiting and 1 of fading in. Until then the
    // button is disabled as well as unseen.
    skip->run(sequence(wait(3), fadeIn(1), call([skip] { skip->setEnabled(true); })));
}

// A timer of the dialog, because a press stops the button's own actions.
void ReviveDialog::schedulePulse() {
    if (reviveButton_)
        after(1, kPulseTimer, [this] { playReviveBtnAnim(); });
}

// Runs only through `schedulePulse`, which has checked that the button exists.
void ReviveDialog::playReviveBtnAnim() {
    flash(lightBehind_, together(sequence(fadeTo(0.2f, 215), fadeOut(0.4f)), scaleTo(0.6f, 1.7f)));
    flash(lightUnder_, sequence(fadeIn(0.3f), fadeOut(0.3f)));
    flash(lightOver_, sequence(fadeTo(0.3f, 215), fadeOut(0.3f)));
    reviveButton_->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.3f, 1)));
    kelbu::createSlashOnNode(reviveButton_, path(kRevivePicture), path("btn_light.png"), 1, 0.01f, false, 2,
                             0.8f);
}

// Shows a picture at once and the next ones at each interval. The interval must be longer than the
// 0.78 seconds that a picture takes to appear, because the index moves on only after that.
void ReviveDialog::cycleHelpImages(float interval) {
    updateHelpImage();
    every(interval, kHelpTimer, [this](float) { updateHelpImage(); });
}

// Fades the old picture out while the new one fades in. With a first interval of 3 seconds,
// pictures 1, 2 and 3 start at 0, 3 and 6 seconds, and the pulse follows the third at 7. The third
// is fully shown at 6.78, the timer stops, and after a rest of 4 seconds the round begins again at
// 2.5 second steps.
void ReviveDialog::updateHelpImage() {
    if (pictureIndex_ == kHelpPictureCount - 1)
        schedulePulse();
    Sprite* old = helpPicture_;
    old->run(sequence(fadeOut(0.6f), removeSelf()));

    // `helpPicture_` moves to the new picture at once, so it does not point at the old one when
    // that removes itself.
    helpPicture_ = Sprite::create(path(format("pic_%d.png", pictureIndex_ + 1)));
    old->parent()->add(helpPicture_, old->position());
    helpPicture_->setOpacity(0);
    helpPicture_->run(sequence(wait(0.18f), fadeIn(0.6f), call([this] { onHelpImageShown(); })));
}

void ReviveDialog::onHelpImageShown() {
    // Back at 0 means that the last picture has just appeared, which ends the round: (2 + 1) % 3 =
    // 0.
    pictureIndex_ = (pictureIndex_ + 1) % kHelpPictureCount;
    if (pictureIndex_ != 0)
        return;
    unschedule(kHelpTimer);
    helpPicture_->run(sequence(wait(kHelpRest), call([this] { cycleHelpImages(kLaterHelpInterval); })));
}

void ReviveDialog::stopHelpImages() {
    unschedule(kHelpTimer);
    // The picture's actions also hold the step that advances the index and the restart after the
    // rest; either could otherwise set the cycle going again. A picture stopped during its fade is
    // not counted, so it is the one shown on return.
    helpPicture_->stopAllActions();
}

void ReviveDialog::onClickRevive() {
    // The exchange reads and locks in one step: a second press, or a press on the other button,
    // does nothing until `clickable_` is set again.
    if (!std::exchange(clickable_, false))
        return;
    if (!ads::isVideoReady()) {
        sendEvent(eventName("relive_show_no_ad_%d"));
        ads::refuseVideo({.noNetwork = eventName("relive_watch_conectless_%d"),
                          .noFill = eventName("relive_watch_no_fill_%d"),
                          .loading = eventName("relive_watch_loading_%d")});
        return delayTodo(kRefusalLock, [this] { clickable_ = true; });
    }
    // Hidden rather than closed, since a video that times out or fails needs the dialog back.
    setVisible(false);
    stopHelpImages();
    ads::showVideo(this, {.rewarded = [this] { onRewardCallback(); },
                          .cancelled = [this] { onCancelCallback(); },
                          .timedOut = [this] { onTimeOutCallback(); },
                          .failedToShow = [this] { onShowFailed(); },
                          .earned = [this] { onRewardEarned(); }});
    sendEvent(eventName("relive_yes_%d"));
}

void ReviveDialog::onClickClose() {
    if (!std::exchange(clickable_, false))
        return;
    stopHelpImages();
    answer(dismissCallback_);
    sendEvent(eventName("relive_ignore_%d"));
    close();
}

// In the frame of the report, so that the revived game is saved with it: a close in the half second before
// the dialog goes would otherwise leave the lost game for the next start.
void ReviveDialog::onRewardEarned() {
    // Empty once the revive was granted, so the later call from `onRewardCallback` neither grants
    // nor reports it twice.
    if (!reviveCallback_)
        return;
    sendEvent(eventName("relive_success_%d"));
    answer(std::exchange(reviveCallback_, nullptr));
}

// The result's moment, which is the revive's to show.
void ReviveDialog::onRewardCallback() {
    // Grants the revive here if no earlier report did, so that it is never shown before it was
    // granted.
    onRewardEarned();
    answer(std::exchange(showReviveCallback_, nullptr));
    close();
}

void ReviveDialog::onCancelCallback() {
    answer(revivewCancelCallback_);
    sendEvent(eventName("relive_reward_cancel_%d"));
    close();
}

// Undoes what `onClickRevive` did: unlocks the buttons, shows the dialog and restarts the
// pictures. No callback is called, because the offer still stands.
void ReviveDialog::onTimeOutCallback() {
    clickable_ = true;
    setVisible(true);
    cycleHelpImages(kLaterHelpInterval);
}

void ReviveDialog::onShowFailed() {
    showToast(getLocalString("ads_loading_tip"));
    onTimeOutCallback();
}

void ReviveDialog::answer(const Answer& callback) {
    if (callback)
        callback(this);
}

// Fills in the number of revives: with `reviveTimes_` at 1, "relive_yes_%d" becomes
// "relive_yes_1".
std::string ReviveDialog::eventName(const char* pattern) const {
    return format(pattern, reviveTimes_);
}
