/*
 * Runs the map screen around the scrolling list of levels. The list reports a tapped level through
 * SELECT_LV, and the screen keeps its own selection and lock level, which together decide between
 * the play button and the video offer. An opened lock arrives in two ways: the countdown posts
 * UNLOCK_LEVEL, which this screen observes, while a finished video opens the level here and posts
 * UNLOCK_LEVEL_ADS for the list. initData must run before initView, which uses the levels it sets.
 */
#include "jigsaw/JigsawMapLayer.h"

#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/LayerMgr.h"
#include "app/SceneManager.h"
#include "app/StoreKeys.h"
#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemLabel.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/MultiLanguageManager.h"
#include "framework/helper/TextUtils.h"
#include "framework/ui/CoinFlight.h"
#include "framework/ui/DialogParts.h"
#include "framework/ui/LabelAtlasEx.h"
#include "framework/ui/Motions.h"
#include "game/dialogs/QuitLayer.h"
#include "home/WatchAdmobLayer.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawMapItem.h"
#include "jigsaw/JigsawMapList.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

// What the play button has for its caption and the level's number together.
constexpr float kCaptionRoom = 420;
// Passed to keepReadingOrder, which moves caption and number right by half of it, 38.
constexpr float kVideoIconRoom = 76;

// The buttons are laid out for a number that follows its caption on the right.
void keepReadingOrder(Node* caption, Node* number, float iconRoom = 0) {
    if (!MultiLanguageManager::getInstance()->isRightToLeft())
        return;
    number->setAnchor({0.5f, 0.5f});
    centerSideBySide(caption, number, 5);
    for (Node* part : {caption, number})
        part->setX(part->x() + iconRoom / 2);
}

} // namespace

JigsawMapLayer::JigsawMapLayer() {
    keyboardEnabled_ = true;
}

void JigsawMapLayer::initData() {
    const JigsawGameData* data = JigsawGameData::getInstance();
    recordLv_ = data->getRecordLevel();
    // A record beyond the last level selects the last one. JigsawMapSource starts from the same
    // value, so the list highlights the level that the button names.
    selectLv_ = std::min(recordLv_, data->getLastLevel());

    observe(JigsawEvent::BACK_MAP, &JigsawMapLayer::onBackMap);
    observe(JigsawEvent::SELECT_LV, &JigsawMapLayer::onSelectLv);
    observe(JigsawEvent::UNLOCK_LEVEL, &JigsawMapLayer::onUnLockLevel);
    observe(notice::updateHomeClaimCoin, &JigsawMapLayer::onCoinUpdated);

    // The gift is for those who had jigsaw levels behind them before they first saw this map.
    store().setBool(storekey::jigsawCompensate, false);
}

void JigsawMapLayer::initView() {
    initWithAssetsId(SceneFile::JigsawMap, true);
    // Without the scene there are no widgets, and the handlers use them unchecked, so no event may
    // reach them.
    if (!rootNode_) {
        stopObservingAll();
        return;
    }
    findWidgets();
    coinLabel_->setText(splitNumber());
    // Must come before createList(), which gives the list the size that view_ has by then.
    avoidNotch();
    levelLabel_ = playButton_->add(JigsawMapItem::createNumber(), {370, 65.75f});
    createList();

    const Node* watchCaption = watchButton_->find("icon_label");
    // Set before onUnLockLevel, whose keepReadingOrder call may place the number anew for
    // right-to-left languages.
    lockLabel_->setPosition(watchCaption->position() + Vec2(watchCaption->width() / 2 + 30, 0));

    // Only now: the list's countdown may have opened levels that fell due while the map was away.
    onUnLockLevel(nullptr);
    updateLvLabel();
}

void JigsawMapLayer::findWidgets() {
    view_ = viewNode("view");
    playButton_ = viewNode("btn_paly");
    playCaption_ = viewNode("btn_paly/img");
    watchButton_ = viewNode("btn_watch");
    watchGlow_ = viewNode("btn_light");
    lockLabel_ = viewNode<AtlasLabel>("btn_watch/lockLv");
    textPanel_ = viewNode("text_panel");
    coinLabel_ = viewNode<BitmapLabel>("coin_num");

    // onBtnClicked tells the buttons apart by these tags.
    playButton_->setTag(kPlayTag);
    viewNode("btn_home")->setTag(kHomeTag);
    viewNode("coin_bg/btn_add")->setTag(kCoinTag);
    watchButton_->setTag(kWatchTag);
}

void JigsawMapLayer::avoidNotch() {
    const float notch = CPlatformDelegate::getInstance()->getPhoneSafeHeight();
    if (notch <= 0)
        return;
    // These three are moved down by the height of the notch, while the view below gives up the
    // same height and has its children laid out again.
    for (const char* name : {"btn_home", "coin_num", "coin_bg"})
        viewNode(name)->setY(viewNode(name)->y() - notch);
    view_->setSize({view_->width(), view_->height() - notch});
    applyLayout(view_);
}

void JigsawMapLayer::createList() {
    // Raised before the list is added, so the list stays beneath them at 0.
    for (Node* trim : view_->children())
        trim->setZOrder(1);
    JigsawMapList* list = JigsawMapList::create(view_->size());
    view_->addChild(list, 0);
    list->reload();
    list->centreOn(recordLv_);
}

void JigsawMapLayer::onBtnClicked(Node* sender) {
    switch (sender->tag()) {
    case kPlayTag: onClickPlayLv(); break;
    case kHomeTag: SceneManager::getInstance()->replaceScene(eSceneType::Home, true); break;
    case kCoinTag: engine::create<WatchAdmobLayer>()->show(); break;
    case kWatchTag: onClickBtnAds(); break;
    }
}

void JigsawMapLayer::onKeyReleased(Key key) {
    BasicLayer::onKeyReleased(key);
    // Back is first offered to the open layers; the quit dialog comes only when none of them took
    // it.
    if (key == Key::Back && !LayerMgr::getInstance()->back())
        QuitLayer::create()->show();
}

// The first tap on a level selects it, and a tap on the level already selected plays it. The list
// highlights the level itself before this event arrives.
void JigsawMapLayer::onSelectLv(Node* levelNode) {
    if (levelNode->tag() == selectLv_) {
        onClickPlayLv();
        return;
    }
    selectLv_ = levelNode->tag();
    updateLvLabel();
}

void JigsawMapLayer::onClickPlayLv() {
    // A second tap on the locked level also ends up here, so hiding the play button would not be
    // enough.
    if (isSelectionLocked())
        return;
    JigsawGameData* data = JigsawGameData::getInstance();
    data->changePlayLevel(data->firstLevelFrom(selectLv_));
    SceneManager::getInstance()->replaceScene(eSceneType::JigsawGame, true);
}

// The caption is squeezed in width only when it and the number exceed the room. With a caption of
// 360 and digits of 96, 420 - 96 = 324 remain, so the scale is 0.9, the caption goes to 220 - 48 =
// 172 and the number to 162 + 230 = 392. A caption of 300 keeps its full width.
void JigsawMapLayer::updateLvLabel() {
    levelLabel_->setString(selectLv_);
    const float digits = levelLabel_->width();
    const float caption = std::min(playCaption_->width(), kCaptionRoom - digits);
    playCaption_->setScale(caption < playCaption_->width() ? caption / playCaption_->width() : 1, 1);
    playCaption_->setX(220 - digits / 2);
    levelLabel_->setX(caption / 2 + 230);
    keepReadingOrder(playCaption_, levelLabel_);
    updateShowBtn();
}

void JigsawMapLayer::updateShowBtn() {
    const bool locked = isSelectionLocked();
    playButton_->setVisible(!locked);
    for (Node* part : {watchButton_, watchGlow_, textPanel_})
        part->setVisible(locked);
    if (!locked)
        return;
    // An earlier pop-in may still be running and would compete with the new one for the scale.
    textPanel_->stopAllActions();
    textPanel_->setScale(0.01f);
    textPanel_->run(eased(Ease::BackOut, scaleTo(0.5f, 1)));
}

// Called by the countdown with itself as sender, and by initView with null. In that second case
// the buttons are left alone, because updateLvLabel refreshes them right after.
void JigsawMapLayer::onUnLockLevel(Object* sender) {
    lockLv_ = JigsawGameData::getInstance()->getLockLevel();
    lockLabel_->setText(std::to_string(lockLv_));
    keepReadingOrder(watchButton_->find("icon_label"), lockLabel_, kVideoIconRoom);
    // The offer is prepared once the lock has stopped the player's progress, that is, when it sits
    // on the record level.
    if (lockLv_ == recordLv_ && !videoOfferPrepared_)
        prepareVideoOffer();
    if (sender)
        updateShowBtn();
}

void JigsawMapLayer::prepareVideoOffer() {
    // Keeps a later unlock from starting a second glow on top of the first.
    videoOfferPrepared_ = true;
    textPanel_->find<SystemLabel>("text")->setText(getLocalString("jigsaw_unlock"));
    watchGlow_->run(glow(1, 50));
    // Buyers of the ad-free version get no video requested ahead.
    if (!GameData::getInstance()->getIsNoAdsPurchased())
        ads::requestOnce(ads::Kind::Rewarded);
}

void JigsawMapLayer::onClickBtnAds() {
    const bool ready = ads::offerVideo();
    // Reported for every click, whether or not a video is ready.
    sendEvent("jigsaw_reward_watch");
    if (ready)
        ads::showVideoDirectly(
            this, [this] { onRewardedAdCompleteed(); }, [this] { onRewardedAdCanceled(); });
}

void JigsawMapLayer::onRewardedAdCompleteed() {
    sendEvent("jigsaw_reward_ad_succeed");
    // Unlocked before the post, because the list answers it by restarting the countdown, which
    // reads the new lock level. unlockLevel() returns the level that is locked from now on.
    lockLv_ = JigsawGameData::getInstance()->unlockLevel();
    updateShowBtn();
    notifications().post(JigsawEvent::UNLOCK_LEVEL_ADS);
}

void JigsawMapLayer::onRewardedAdCanceled() {
    sendEvent("jigsaw_reward_ad_fail");
}

void JigsawMapLayer::onCoinUpdated() {
    const Node* icon = viewNode("coin_bg/coin_icon");
    flyCoins(this, {.picture = icon->pictureName(),
                    .from = size().middle(),
                    .to = toLocal(icon->worldPosition()),
                    .onLanding = lightBurst(stage().scene(), icon->worldPosition(), zorder::flight)});
    // The balance already contains the reward, so the count starts below it. If a video pays 20
    // and the balance is 120, the label runs from 100 to 120.
    const int balance = GameShopData::getInstance()->coinNumber();
    countCoins(coinLabel_, 0.5f, balance - WatchAdmobLayer::kVideoCoins, balance);
}
