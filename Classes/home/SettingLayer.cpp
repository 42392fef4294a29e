/*
 * Turns clicks in the settings dialog into calls on the platform, the game data and other dialogs.
 * onBtnClicked tells the buttons apart by their node names, so these must match the scene file.
 * The two switches keep no state here: a toggle changes the setting at its owner, and showSwitches
 * then reads it back to choose the pictures.
 */
#include "home/SettingLayer.h"

#include "app/GameData.h"
#include "engine/core/Log.h"
#include "engine/java/Device.h"
#include "engine/widgets/ImageView.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/Settings.h"
#include "game/dialogs/QuitLayer.h"
#include "home/RateLayer.h"
#include "myad/GDPRSdk.h"
#include "myad/GameCenterPlatform.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

namespace {

constexpr char kShakeOn[] = "img/common/btn_shock.png";
constexpr char kShakeOff[] = "img/common/btn_shock_close.png";
constexpr char kSoundOn[] = "img/common/btn_voice.png";
constexpr char kSoundOff[] = "img/common/btn_voice_close.png";

constexpr float kBuzzSeconds = 0.05f;

// The writable folder can override the text, so it must never serve as a printf format.
std::string shareText() {
    constexpr std::string_view kScorePlace = "%d";
    std::string text = getLocalString("share_google");
    // Replaces the first place alone: with a score of 1200, "%d points" becomes "1200 points". A
    // text without a place is shared as it is.
    if (const std::size_t at = text.find(kScorePlace); at != std::string::npos)
        text.replace(at, kScorePlace.size(), std::to_string(GameData::getInstance()->getCurScoreNum()));
    return text;
}

// Submits the best score before the board opens, so that the board can take it into account.
void openLeaderboard() {
    SettingLayer::submitScore(GameData::getInstance()->getBestScoreNum());
    SettingLayer::showRankBoard();
}

} // namespace

void SettingLayer::initView() {
    // The choice of scene decides which buttons there are; the handler covers both, and a name
    // that it does not know does nothing.
    bindCsb(GDPRSdk::getInstance()->isGDPRCountry() ? SceneFile::SettingsWithConsent : SceneFile::Settings);
    shakeSwitch_ = viewNode<ImageView>("root/btn_shake");
    soundSwitch_ = viewNode<ImageView>("root/btn_sound");
    showSwitches();
}

void SettingLayer::onBtnClicked(Node* sender) {
    CPlatformDelegate* platform = CPlatformDelegate::getInstance();
    const std::string& name = sender->name();
    if (name == "btn_shake") {
        toggleShake();
    } else if (name == "btn_sound") {
        toggleSound();
    } else if (name == "btn_rate") {
        engine::create<RateLayer>()->show();
    } else if (name == "btn_rank") {
        // Passed on as a callback instead of called here, since both of its steps do nothing
        // without a connection.
        GameCenterPlatform::getInstance()->whenConnected(openLeaderboard);
    } else if (name == "btn_gdpr") {
        GDPRSdk::getInstance()->updateGDPR();
    } else if (name == "btn_policy") {
        platform->openWebUrl(Settings::get().privacyUrl);
    } else if (name == "btn_terms") {
        platform->openWebUrl(Settings::get().termsUrl);
    } else if (name == "btn_share") {
        platform->doShareText(shareText());
    } else if (name == "btn_quit") {
        QuitLayer::create()->show();
        // Settings closes behind the quit dialog, whereas the rating prompt opens over it and
        // leaves it in place.
        close();
    } else if (name == "btn_close") {
        close();
    }
}

void SettingLayer::toggleShake() {
    GameData* data = GameData::getInstance();
    data->setDeviceShake(!data->getDeviceShake());
    showSwitches();
    // Reads the new value, so the short buzz comes when shaking is turned on and not when it is
    // turned off.
    if (data->getDeviceShake())
        Device::vibrate(kBuzzSeconds);
}

void SettingLayer::toggleSound() {
    AssetsMgr* assets = AssetsMgr::getInstance();
    assets->setSoundCanPlay(!assets->getSoundCanPlay());
    showSwitches();
}

void SettingLayer::showSwitches() {
    // A switch that was not found in the scene is skipped.
    if (shakeSwitch_)
        shakeSwitch_->setPicture(GameData::getInstance()->getDeviceShake() ? kShakeOn : kShakeOff);
    if (soundSwitch_)
        soundSwitch_->setPicture(AssetsMgr::getInstance()->getSoundCanPlay() ? kSoundOn : kSoundOff);
}

void SettingLayer::submitScore(int score) {
    GameCenterPlatform* services = GameCenterPlatform::getInstance();
    // Without a connection the score is dropped here and not kept for later; a caller that needs
    // it sent has to call again.
    if (services->isConnected())
        services->submitScore(Settings::get().leaderboardId, score);
}

void SettingLayer::showRankBoard() {
    GameCenterPlatform* services = GameCenterPlatform::getInstance();
    if (!services->isConnected())
        return;
    const std::string& leaderboard = Settings::get().leaderboardId;
    logDebug("showRankBoard strBest = %s", services->getRank(leaderboard).c_str());
    services->showLeaderboard(leaderboard);
}
