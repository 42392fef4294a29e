// A power button's picture, its touches, and how the three keep out of each other's way.
#include "game/powers/BasicPowerBtn.h"

#include "app/GameData.h"
#include "app/Notifications.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/LabelAtlasEx.h"
#include "framework/ui/Motions.h"
#include "framework/ui/MySprite.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

namespace {

constexpr char kPlate[] = "img/game/powers/btn_prop.png";
constexpr char kPressedPlate[] = "img/game/powers/btn_prop_sel.png";
constexpr char kIconPlate[] = "img/game/powers/propicon_bottom.png";
constexpr char kPressedIconPlate[] = "img/game/powers/propicon_bottom_sel.png";
constexpr char kUseLight[] = "img/game/powers/uselight.png";
constexpr char kCloseMark[] = "img/game/powers/btn_close.png";
constexpr char kMask[] = "img/game/powers/btn_mask.png";
constexpr char kAddMark[] = "img/game/powers/btn_ad.png";
constexpr char kCountDigits[] = "img/game/number_power.png";

const Vec2 kIconPosition{-46, -1};
// The room between the icon's plate and the button's end.
constexpr float kCountWidth = 80;

} // namespace

// Loads the count before building the view, because initView draws it, and creates plate_ before
// the touch listener is attached to it.
void BasicPowerBtn::onEnter() {
    Node::onEnter();
    retainCount_ = getRealRetainCount();
    initView();
    initTouchListener();
    initObservers();
}

void BasicPowerBtn::onExit() {
    // Pairs with initObservers, so a button outside the scene does not react to game notices.
    stopObservingAll();
    Node::onExit();
}

void BasicPowerBtn::initView() {
    const auto addHidden = [this](const char* picture) {
        Sprite* sprite = add(Sprite::create(picture), {0, 0});
        sprite->setVisible(false);
        return sprite;
    };
    plate_ = add(Sprite::create(kPlate), {0, 0});
    useLight_ = addHidden(kUseLight);
    iconPlate_ = add(Sprite::create(kIconPlate), kIconPosition);
    countLabel_ = add(LabelAtlasEx::create("", kCountDigits, 25, 33, '-'), {26, 0});
    if (countLabel_)
        countLabel_->setSpace(-3);
    icon_ = add(signName_.empty() ? Sprite::create() : Sprite::create(signName_), kIconPosition);
    closeMark_ = addHidden(kCloseMark);
    mask_ = addHidden(kMask);
    // Without an offer addMark_ stays null, and isPlayable then refuses taps at a count of zero.
    if (addPowerType_ != ADD_POWER_TYPE::None) {
        const auto offer = [this](Node*) { onBtnAddClicked(); };
        addMark_ = add(MySprite::createWithSpriteFrameName(kAddMark, offer, EClickEffect::Scale), {84, 21});
    }
    updateAddMark();
    updateCountLabel();
}

// A press is accepted only while the button is playable. The pressed look follows the finger on
// and off the plate, and both ending and cancelling restore the normal look; lifting the finger
// outside does not count as a tap.
void BasicPowerBtn::initTouchListener() {
    TouchListener* listener = plate_->addTouchListener();
    listener->swallows = true;
    listener->began = [this](Touch& touch) {
        if (!isPlayable() || !isHit(touch))
            return false;
        showPressed(true);
        return true;
    };
    listener->moved = [this](Touch& touch) { showPressed(isHit(touch)); };
    listener->ended = [this](Touch& touch) {
        // A second finger may have switched another power on since the press.
        if (isPlayable() && isHit(touch))
            onTap();
        showPressed(false);
    };
    listener->cancelled = [this](Touch&) { showPressed(false); };
}

void BasicPowerBtn::initObservers() {
    observe(notice::powerUsing, &BasicPowerBtn::onPowerBtnUsing);
    observe(notice::powerUseCancel, &BasicPowerBtn::onPowerBtnCancel);
    observe(notice::flyGold, &BasicPowerBtn::onCollectPowers);
    observe(notice::over, &BasicPowerBtn::onGameOverNotified);
    // All three notices mean that play continues, so they share the handler that clears gameOver_.
    for (const char* playGoesOn : {notice::revive, notice::replay, notice::eventNext})
        observe(playGoesOn, &BasicPowerBtn::onGameReviveNotified);
    observe(notice::toturialFinish, &BasicPowerBtn::onToturialFinishNotified);
    observe(notice::powerRefreshItem, &BasicPowerBtn::onRefreshItem);
}

// Combines everything that can block a tap. A count of zero still passes if there is an add mark,
// because the tap then opens the offer instead of spending a power.
bool BasicPowerBtn::isPlayable() const {
    const GameData* data = GameData::getInstance();
    return touchEnable_ && !gameOver_ && isEnable_ && (retainCount_ > 0 || addMark_) &&
           data->getIsToturialGuided() && !data->getPowerOprateState();
}

bool BasicPowerBtn::isHit(const Touch& touch) const {
    return plate_->containsWorldPoint(touch.location);
}

void BasicPowerBtn::showPressed(bool pressed) {
    plate_->setPicture(pressed ? kPressedPlate : kPlate);
    iconPlate_->setPicture(pressed ? kPressedIconPlate : kIconPlate);
    setScale(pressed ? 0.96f : 1);
}

// Spends or offers first and posts afterwards, because onClicked may switch the power on or off
// and the notice reports the state it leaves. After an offer the power is normally not in use, so
// powerUseCancel goes out and the other buttons stay enabled.
void BasicPowerBtn::onTap() {
    AssetsMgr::getInstance()->playClickEffect();
    if (retainCount_ < 1)
        onBtnAddClicked();
    else
        onClicked();
    notifications().post(isPowerUsing_ ? notice::powerUsing : notice::powerUseCancel, this);
}

void BasicPowerBtn::setRetainCount(int count) {
    if (std::exchange(retainCount_, count) != count)
        updateCountLabel();
}

void BasicPowerBtn::updateCountLabel() {
    if (!countLabel_)
        return;
    countLabel_->setString(format("/%d", retainCount_));
    // Long counts shrink to fit and short ones are never enlarged: a label 100 wide is scaled to
    // 0.8, one 60 wide stays at 1. The text has to be set first, since the width depends on it.
    countLabel_->setScale(std::min(1.0f, kCountWidth / countLabel_->width()));
}

void BasicPowerBtn::onRefreshItem() {
    setRetainCount(getRealRetainCount());
}

void BasicPowerBtn::setIsPowerUsing(bool inUse) {
    // The exchange stores the flag even before the view exists; only the drawing is skipped.
    if (std::exchange(isPowerUsing_, inUse) == inUse || !plate_)
        return;
    useLight_->setVisible(inUse);
    // An earlier glow may have stopped at partial opacity, so the light is reset before it is
    // hidden or starts again.
    useLight_->stopAllActions();
    useLight_->setOpacity(255);
    if (inUse)
        useLight_->run(glow(1, 50));
    if (!needCloseSign_)
        return;
    // The array mixes sprite and label pointers, so the list names Node* explicitly. The label can
    // be null, hence the test.
    for (Node* part : std::initializer_list<Node*>{iconPlate_, icon_, countLabel_})
        if (part)
            part->setVisible(!inUse);
    closeMark_->setVisible(inUse);
}

// The flag is cleared before the notice goes out, so receivers that ask this button find it
// already off.
void BasicPowerBtn::endUse() {
    setIsPowerUsing(false);
    notifications().post(notice::powerUseCancel, this);
}

// Every mode other than Classic is reported as challenge; the power "base" in Classic gives
// item_base_consume_classic.
void BasicPowerBtn::sendConsumeEvent(const char* power) {
    const bool classic = GameData::getInstance()->getGameMode() == eGameMode::Classic;
    sendEvent(format("item_%s_consume_%s", power, classic ? "classic" : "challenge"));
}

// The sender hears its own notice too. It hides its add mark like the others but stays enabled,
// because isPlayable would otherwise refuse the second tap that switches the power off.
void BasicPowerBtn::onPowerBtnUsing(Object* sender) {
    showAddMark(false);
    if (sender != this)
        setIsEnable(false);
}

void BasicPowerBtn::onPowerBtnCancel(Object* sender) {
    showAddMark(true);
    if (sender != this)
        setIsEnable(true);
}

// The mask is only the visible half; touches are refused because isPlayable reads isEnable_.
void BasicPowerBtn::setIsEnable(bool enabled) {
    isEnable_ = enabled;
    mask_->setVisible(!enabled);
}

void BasicPowerBtn::onGameOverNotified() {
    // Blocks taps on the plate through isPlayable, while updateAddMark closes the separate add
    // mark.
    gameOver_ = true;
    updateAddMark();
}

void BasicPowerBtn::onGameReviveNotified() {
    gameOver_ = false;
    updateAddMark();
}

void BasicPowerBtn::onToturialFinishNotified() {
    // A mark hidden while a power is in use stays disabled when the tutorial ends.
    if (addMark_)
        addMark_->setEnabled(addMark_->isVisible());
}

void BasicPowerBtn::showAddMark(bool shown) {
    if (addMark_)
        addMark_->setVisible(shown);
    // Has to follow setVisible, because that call changes the enabled state which this one
    // corrects.
    updateAddMark();
}

// Showing a MySprite enables it, which must not open the mark in the tutorial or after the game.
void BasicPowerBtn::updateAddMark() {
    if (addMark_)
        addMark_->setEnabled(addMark_->isVisible() && !gameOver_ &&
                             GameData::getInstance()->getIsToturialGuided());
}
