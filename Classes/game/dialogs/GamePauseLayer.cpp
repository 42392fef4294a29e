/*
 * Builds the pause panel and carries out what its buttons ask for. The two switches write straight
 * to the stored settings, and showSwitches then reads these back to set the marks, so the dialog
 * keeps no state of its own about them. The other buttons hand over to another dialog or scene,
 * and for the way home the game mode decides what counts as a game under way.
 */
#include "game/dialogs/GamePauseLayer.h"

#include "activity/ActivityGameData.h"
#include "app/GameData.h"
#include "app/SceneManager.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/java/Device.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/DialogParts.h"
#include "game/dialogs/ReplayLayer.h"
#include "game/dialogs/TipsDialog.h"
#include "home/GameShopLayer.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

namespace {

// Shared by the text box, both switches and the home button, which form one row.
constexpr float kSwitchRowY = 68;

} // namespace

GamePauseLayer::GamePauseLayer() {
    pathPrefix_ = "img/common/";
}

GamePauseLayer* GamePauseLayer::create() {
    return engine::create<GamePauseLayer>();
}

void GamePauseLayer::initView() {
    Node* panel = createFramedPanel(createRootBox(), 27, "lan_pause_title.png", 265);
    panel->add(createTextBox(230), {0, kSwitchRowY})->setSize({560, 196});

    const auto resume = [this](Node*) { onResumeClick(); };
    const auto restart = [this](Node*) { onRestartClick(); };
    const auto goHome = [this](Node*) { onHomeClick(); };
    panel->add(createPlateButton(picture::greenPlate, path("btn_icon_play.png"), resume), {138, -150});
    panel->add(createPlateButton(picture::redPlate, path("btn_icon_restart.png"), restart), {-138, -150});
    vibrationOffMark_ = addSwitch(panel, "btn_shock", -184, &GamePauseLayer::onShakeClick);
    soundOffMark_ = addSwitch(panel, "btn_voice", 0, &GamePauseLayer::onSoundeClick);
    panel->add(MySprite::createWithSpriteFrameName(path("btn_home.png"), goHome, EClickEffect::Scale),
               {184, kSwitchRowY});
    createShopBtn(panel, 430);
    // Comes last, because the marks exist only once addSwitch has returned them.
    showSwitches();
}

Node* GamePauseLayer::addSwitch(Node* panel, const std::string& name, float x, Handler handler) {
    MySprite* button = createPlateButton(path(name + ".png"), path(name + "_close.png"),
                                         [this, handler](Node*) { (this->*handler)(); });
    // The mark is then null as well, and showSwitches passes over it.
    if (!button)
        return nullptr;
    // The handlers give their own answer, a short vibration or a click, so the button adds no
    // sound.
    button->setAudioEffect(false);
    return panel->add(button, {x, kSwitchRowY})->find("sign");
}

void GamePauseLayer::showSwitches() {
    if (vibrationOffMark_)
        vibrationOffMark_->setVisible(!GameData::getInstance()->getDeviceShake());
    if (soundOffMark_)
        soundOffMark_->setVisible(!AssetsMgr::getInstance()->getSoundCanPlay());
}

void GamePauseLayer::onRestartClick() {
    close();
    ReplayLayer::create()->show();
}

void GamePauseLayer::onShakeClick() {
    GameData* data = GameData::getInstance();
    data->setDeviceShake(!data->getDeviceShake());
    showSwitches();
    // Felt only when the switch has just been turned on, as a sample of what it does.
    if (data->getDeviceShake())
        Device::vibrate(0.05f);
}

void GamePauseLayer::onSoundeClick() {
    AssetsMgr* assets = AssetsMgr::getInstance();
    assets->setSoundCanPlay(!assets->getSoundCanPlay());
    showSwitches();
    // A bomb's fuse would otherwise hiss on.
    if (!assets->getSoundCanPlay())
        soundPlayer().stopAll();
    // Played after the change, so turning the sound on is answered by a click under the new
    // setting.
    assets->playClickEffect();
}

void GamePauseLayer::onHomeClick() {
    GameData* data = GameData::getInstance();
    // Leaving counts as having done the tutorial, so the next gameStart goes straight to the
    // chosen mode.
    data->setIsToturialGuided(true);

    const bool eventLevel = data->getGameMode() == eGameMode::Events;
    // An event level is under way once it has a cache, other modes once a point is scored. A
    // classic game at 0 goes home without a question.
    const bool underWay =
        eventLevel ? ActivityGameData::getInstance()->hasCache() : data->getCurScoreNum() >= 1;
    if (!underWay)
        return SceneManager::getInstance()->replaceScene(eSceneType::Home, true);
    TipsDialog::create(TipsDialog::eTipsEnum::Home)->show();
    // In an event level this dialog stays open beneath the question.
    if (!eventLevel)
        close();
}

void GamePauseLayer::onOpenShop(Node* sender) {
    // The tag is read before close, which takes away the dialog that the sender belongs to.
    sendEvent(sender->tag() == kCoinBarTag ? "shop_entry_pause_gold" : "shop_entry_pause_shop");
    close();
    engine::create<GameShopLayer>()->show();
}
