/*
 * Asks whether to end the application. `initView` hands the pictures and the text to `ask`; yes
 * quits through the stage without closing the dialog first, and no closes it and reports that play
 * goes on.
 */
#include "game/dialogs/QuitLayer.h"

#include "engine/scene/Stage.h"
#include "framework/ui/DialogParts.h"
#include "framework/ui/Fonts.h"
#include "myad/PlatformDelegate.h"

QuitLayer* QuitLayer::create() {
    return engine::create<QuitLayer>();
}

// Green is for playing on, so here it is the colour of "no".
void QuitLayer::initView() {
    ask({.titlePicture = "lan_quit_title.png",
         .mascot = picture::sadMascot,
         .textKey = "quit_dialog_desc",
         .textFont = font::leaving,
         .textShadow = {2, -2},
         .yesPlate = picture::redPlate,
         .noPlate = picture::greenPlate});
}

void QuitLayer::onYesClick() {
    engine::stage().quit();
}

void QuitLayer::onNoClick() {
    close();
    sendEvent("game_quit_playon");
}
