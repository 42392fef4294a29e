/*
 * Asks before the player leaves a game for the home scene, the challenge or the event map, as
 * `tipsEnum_` says. The target picks both the message and the place to go. Yes may first show a
 * full-screen ad and leaves in its callback, while no only closes the dialog.
 */
#include "game/dialogs/TipsDialog.h"

#include "app/GameData.h"
#include "app/SceneManager.h"
#include "engine/text/SystemLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/MultiLanguageManager.h"
#include "framework/ui/DialogParts.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/Motions.h"
#include "game/LeaveMode.h"
#include "myad/Ads.h"

using namespace engine;

namespace {

// German is set smaller, at 33 instead of 38, in the same text box.
float messageSize() {
    return MultiLanguageManager::getInstance()->getCurLanguageType() == Language::German ? 33 : 38;
}

} // namespace

TipsDialog* TipsDialog::create(eTipsEnum target) {
    return engine::create<TipsDialog>(target);
}

void TipsDialog::initView() {
    createMask(0, false);
    // Slightly above the middle on most heights: 0.54 * 1000 - 30 puts the box at 510 for a height
    // of 1000.
    Sprite* frame = add(createRootBox(), {width() * 0.5f, height() * 0.54f - 30}, 1);
    frame->run(popIn());
    addMascot(frame, picture::askingMascot);

    const Vec2 middle = frame->size().middle();
    frame->add(Sprite::create("lan_tips_title.png"), middle + Vec2(0, 240));
    Sprite* textBox = frame->add(createTextBox(230), middle + Vec2(0, 60));
    textBox->add(createDialogText(message(), messageSize(), {480, 200}, {2, -2}), textBox->size().middle())
        ->setFont(font::leaving);
    frame->add(Sprite::create("img/common/divider.png"), {middle.x, 208});
    frame->add(createPlateButton(picture::greenPlate, picture::yesIcon, [this](Node*) { onOkClick(); }),
               {middle.x - 140, 100});
    frame->add(createPlateButton(picture::redPlate, picture::noIcon, [this](Node*) { onCancelClick(); }),
               {middle.x + 140, 100});
}

const char* TipsDialog::message() const {
    switch (tipsEnum_) {
    case eTipsEnum::Home: return getLocalString("back_home_tip");
    case eTipsEnum::Challenge: return getLocalString("back_challenge_tip");
    case eTipsEnum::EventMap: return getLocalString("back_activity_tip");
    }
    // Reached only by a value outside the three targets, which then shows an empty text.
    return "";
}

void TipsDialog::onOkClick() {
    const GameData* data = GameData::getInstance();
    // Without an ad the player leaves at once; both ways end in `callbackOk`, so the ad never
    // decides whether the player may leave.
    if (data->getIsNoAdsPurchased() || !data->canShowFullAdmob())
        return callbackOk();
    ads::showFullScreenThen(this, [this] { callbackOk(); },
                            {.blankEvents = {ads::kBlankEvent, ads::kNotReadyEvent}});
}

// Each known target returns from its case without calling `close`, leaving the dialog to the
// change of scene. Only a value outside the three falls through to closing it, and a new target
// needs a case here and in `message`.
void TipsDialog::callbackOk() {
    switch (tipsEnum_) {
    case eTipsEnum::Home: return SceneManager::getInstance()->replaceScene(eSceneType::Home, true);
    case eTipsEnum::Challenge: return leaveModeFor(eSceneType::Challenge);
    case eTipsEnum::EventMap: return leaveModeFor(eSceneType::EventMap);
    }
    close();
}

void TipsDialog::onCancelClick() {
    AssetsMgr::getInstance()->playClickEffect();
    close();
}
