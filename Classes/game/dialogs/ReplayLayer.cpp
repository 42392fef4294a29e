/*
 * Asks whether to start the game over, with the content that `initView` passes to `ask`. Yes does
 * not restart anything itself: it posts `notice::replay` for whoever listens and then closes,
 * while no just reports the choice and closes.
 */
#include "game/dialogs/ReplayLayer.h"

#include "app/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "framework/ui/DialogParts.h"
#include "framework/ui/Fonts.h"
#include "myad/PlatformDelegate.h"

ReplayLayer* ReplayLayer::create() {
    return engine::create<ReplayLayer>();
}

void ReplayLayer::initView() {
    ask({.titlePicture = "lan_tips_title.png",
         .mascot = picture::askingMascot,
         .textKey = "restart_tip",
         .textFont = font::system,
         .textShadow = {0, -1},
         .yesPlate = picture::greenPlate,
         .noPlate = picture::redPlate});
}

void ReplayLayer::onYesClick() {
    sendEvent("replay_yes");
    engine::notifications().post(notice::replay);
    close();
}

void ReplayLayer::onNoClick() {
    sendEvent("replay_playon");
    close();
}
