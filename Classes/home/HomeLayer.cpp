/*
 * Runs the start screen: it shows the coins, the challenge progress and the event entry, and turns
 * button names into scene changes or dialogs. initData() registers the notices and queues the ad
 * requests; initView() builds the screen and ends with onShowDialog(), which schedules one dialog
 * that opens by itself. Closing the wheel calls onShowDialog() again, so the next dialog in line
 * gets its turn. The balance lives in GameShopData, and the label only follows it, by notice or by
 * a counting animation.
 */
#include "home/HomeLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityEnterDialog.h"
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/LayerMgr.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "app/ZOrder.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/TextUtils.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/CoinFlight.h"
#include "game/GameLayerData.h"
#include "game/dialogs/QuitLayer.h"
#include "game/pieces/GameRes.h"
#include "home/GameShopLayer.h"
#include "home/LuckySpinLayer.h"
#include "home/LuckySpinMgr.h"
#include "home/SettingLayer.h"
#include "home/WatchAdmobLayer.h"
#include "jigsaw/JigsawGameData.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

#include <algorithm>

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kSpinAnimation[] = "csb/home/HomeSpinAnim.csb";
constexpr char kCoinPicture[] = "img/common/gold_icon.png";
constexpr char kDialogTimer[] = "_delay_show_dialog_";

constexpr float kAdPause = 5;
constexpr int kCompensation = 3000;
constexpr int kFlyingCoins = 5;

void goTo(eSceneType screen) {
    SceneManager::getInstance()->replaceScene(screen, true);
}

// A day counts as playable when it is known, has a board and is not finished yet. If any of these
// fails, the challenge button leads to the challenge screen instead of a game.
bool isPlayable(const std::string& dayKey) {
    const DailyChallengeMgr& challenges = *DailyChallengeMgr::getInstance();
    const ChallengeInfo* day = challenges.getChallengeInfo(dayKey);
    return day && !day->board.empty() && challenges.getChallengeState(dayKey) != DailyChallengeMgr::kFinished;
}

void loadRewardedVideo() {
    constexpr char kLine[] = "AdsHelper HomeLayer toload rewarded 2";
    logDebug(kLine);
    // Asked again although loadAds() has checked, because the request may have been made elsewhere
    // during the pause.
    if (ads::isRequested(ads::Kind::Rewarded))
        return;
    logDebug(kLine);
    ads::requestOnce(ads::Kind::Rewarded);
}

} // namespace

void HomeLayer::initData() {
    observe(notice::updateHomeCoin, &HomeLayer::onUpdateHomeCoin);
    observe(notice::updateHomeClaimCoin, &HomeLayer::onUpdateClaimAdmobCoin);
    observe(notice::hideShopLayer, &HomeLayer::onHideShopLayer);
    observe(notice::closeLuckySpin, &HomeLayer::onLuckySpinClosed);
    observe(notice::activityUpdateFinish, &HomeLayer::onShowActivityTip);
    observe(notice::updateAchievementInfos, &HomeLayer::onUpdateAchievementInfos);
    // While consent is pending, this screen queues no ad requests.
    if (!ads::isConsentPending())
        loadAds();
}

// The steps run one after another, each behind its own pause: the banner is requested after 5
// seconds and the video after 10, or after 5 if no banner is due. Buying off the ads drops the
// banner only; rewarded videos are still loaded.
void HomeLayer::loadAds() {
    std::vector<Action*> steps;
    if (!GameData::getInstance()->getIsNoAdsPurchased() && !ads::isRequested(ads::Kind::Banner))
        steps.push_back(sequence(wait(kAdPause), call([] { ads::requestOnce(ads::Kind::Banner); })));
    if (!ads::isRequested(ads::Kind::Rewarded))
        steps.push_back(sequence(wait(kAdPause), call(loadRewardedVideo)));
    if (!steps.empty())
        run(sequence(steps));
}

void HomeLayer::initView() {
    sendEvent("mainMenu_open");
    auto [year, month, day] = ChallengeDate::today();
    // Adjusts the three values in place, so the key and the progress shown below both use the
    // clamped date.
    DailyChallengeMgr::formatValidDate(year, month, day);
    todayKey_ = DailyChallengeMgr::date_to_key(year, month, day);
    // Worked out once, as the screen is built; playChallenge() relies on this answer and does not
    // ask again.
    noPlayableChallenge_ = !isPlayable(todayKey_);

    initWithAssetsId(SceneFile::Home, true);
    runLoopActionByCsb(rootNode_, SceneFile::Home);
    // The middle of the screen is where coins start when a claim names no node of its own.
    coinStart_ = visibleSize().middle();
    if (const Node* icon = viewNode("TRoot/coin_bg/coin_icon"))
        coinTarget_ = icon->toWorld(icon->size().middle());
    coinLabel_ = viewNode<BitmapLabel>("TRoot/coin_num");
    onUpdateHomeCoin();

    addSpinAnimation();
    showChallengeProgress(year, month);
    refreshUIWithEventIsStart();
    onShowDialog();
}

void HomeLayer::addSpinAnimation() {
    Button* button = findButtonByName("TRoot/spin_btn", rootNode_, ButtonTouchEffect::Shrink);
    if (!button)
        return;
    if (auto* wheel =
            button->add(AnimateCsb::create(kSpinAnimation), button->size().middle(), zorder::effect))
        wheel->play("play", true);
}

// Both the open and the locked button get the text, since refreshUIWithEventIsStart() decides
// later which one is seen. With 12 of 30 days finished it reads "12/30".
void HomeLayer::showChallengeProgress(int year, int month) {
    const auto [finished, days] = DailyChallengeMgr::getInstance()->getChallengeProgress(year, month);
    for (const char* path : {"CRoot/btn_challenge/txt_pro", "CRoot/btn_challenge_lock/txt_pro"})
        setTextOf(path, format("%d/%d", finished, days));
}

// Each entry has a twin named with "_lock", and one of the two is visible at a time. An event that
// has started but is still downloading counts as locked. It runs again from onShowActivityTip(),
// which is how the entries open once the download is done.
void HomeLayer::refreshUIWithEventIsStart() {
    const ActivityConfigMgr& events = *ActivityConfigMgr::getInstance();
    const bool started = events.isStartActivity() && !events.isDownloading();
    for (const std::string entry : {"CRoot/btn_challenge", "CRoot/btn_events"}) {
        if (Node* open = viewNode(entry))
            open->setVisible(started);
        if (Node* locked = viewNode(entry + "_lock"))
            locked->setVisible(!started);
    }
    if (!started)
        return;
    showEventPicture(events.getCurActivityId());
    setTextOf("CRoot/btn_events/txt_pro", events.getLastEventsTime());
}

// A downloaded picture may be of any size, so it is fitted into the place of the one that it replaces.
void HomeLayer::showEventPicture(int activityId) {
    auto* icon = viewNode<Sprite>("CRoot/btn_events/icon");
    Texture* picture = icon ? GameRes::home_event_texture(activityId) : nullptr;
    if (!picture)
        return;
    // Measured before the texture changes. An icon of 200 by 160 at scale 0.5 has room for 100 by
    // 80; a picture of 400 by 160 then gets the smaller of 0.25 and 0.5, and is drawn at 100 by 40
    // with its proportions kept.
    const Vec2 room = icon->size().extent() * icon->scale();
    icon->setTexture(picture);
    icon->setScale(std::min(room.x / icon->width(), room.y / icon->height()));
}

void HomeLayer::setTextOf(const std::string& path, std::string_view text) {
    if (auto* label = viewNode<Label>(path))
        label->setText(text);
}

// The names come from the scene file, so renaming a button there silently disconnects it here. The
// locked challenge button still opens the challenge, while the locked events button only shows a
// toast.
void HomeLayer::onBtnClicked(Node* sender) {
    const std::string& name = sender->name();
    if (name == "btn_play") {
        playClassic();
    } else if (name == "btn_challenge" || name == "btn_challenge_lock") {
        playChallenge();
    } else if (name == "btn_events") {
        sendEvent("mainMenu_events");
        goTo(eSceneType::EventMap);
    } else if (name == "btn_events_lock") {
        showToast(getLocalString("home_coming_soon"));
    } else if (name == "btn_jigsaw") {
        sendEvent("mainMenu_jigsaw");
        goTo(eSceneType::JigsawMap);
    } else if (name == "spin_btn") {
        sendEvent("LuckySpin_scene_open");
        openWheel(true);
    } else if (name == "btn_admob") {
        sendEvent("mainMenu_adReward");
        engine::create<WatchAdmobLayer>()->show();
    } else if (name == "btn_setting") {
        sendEvent("mainMenu_setting");
        engine::create<SettingLayer>()->show();
    } else if (name == "btn_store") {
        sendEvent("mainMenu_storeButton_main");
        engine::create<GameShopLayer>()->show();
        // The store button hides this screen until the shop posts hideShopLayer. The add button
        // below opens the same shop but leaves this screen visible.
        setVisible(false);
    } else if (name == "btn_add") {
        sendEvent("mainMenu_storeButton_add");
        engine::create<GameShopLayer>()->show();
    }
}

void HomeLayer::onKeyReleased(Key key) {
    BasicLayer::onKeyReleased(key);
    // The offer to quit comes only when back() returns false.
    if (key == Key::Back && !LayerMgr::getInstance()->back())
        QuitLayer::create()->show();
}

void HomeLayer::playClassic() {
    sendEvent("mainMenu_classic");
    GameLayerData::getIntance()->loadGameInfo();
    GameData::getInstance()->setGameMode(eGameMode::Classic);
    goTo(eSceneType::Game);
}

// The tutorial flag is set before the branch, so it holds on both ways. With nothing playable
// today, the player picks a day on the challenge screen; otherwise key, mode and description are
// set before the game scene replaces this one.
void HomeLayer::playChallenge() {
    GameData* data = GameData::getInstance();
    data->setIsToturialGuided(true);
    sendEvent("challenge_entry");
    if (noPlayableChallenge_)
        return goTo(eSceneType::Challenge);
    data->setChallengeKey(todayKey_);
    data->setGameMode(eGameMode::Challenge);
    DailyChallengeMgr::getInstance()->loadGameChallengeDesc(todayKey_);
    goTo(eSceneType::Game);
    sendEvent("mainMenu_challenge");
}

// The player may be quicker than the wheel that opens by itself, and two wheels would be two free spins.
void HomeLayer::openWheel(bool byPlayer) {
    // The reference is weak, so it does not keep a closed wheel alive, and one that has left the
    // scene does not block the next.
    if (wheel_ && wheel_->isInScene())
        return;
    auto* wheel = engine::create<LuckySpinLayer>();
    wheel->setUserOpen(byPlayer);
    wheel_ = wheel;
    stage().scene()->addChild(wheel, zorder::dialog);
}

// The free spin comes before the event's tip, and the tip before the compensation. All three use
// one timer name.
void HomeLayer::onShowDialog() {
    LuckySpinMgr* spins = LuckySpinMgr::getInstance();
    if (spins->getAutoOpen() && spins->hasFreeSpin()) {
        // Cleared before the wheel opens, so that the call from onLuckySpinClosed() passes on to
        // the next choice and does not open the wheel again.
        spins->setAutoOpen(false);
        after(0.5f, kDialogTimer, [this] { openWheel(false); });
    } else if (ActivityConfigMgr::getInstance()->canShowTipDialog()) {
        after(0.5f, kDialogTimer, [this] { onShowActivityTip(); });
    } else {
        after(0.25f, kDialogTimer, [this] { compensate(); });
    }
}

void HomeLayer::onShowActivityTip() {
    // No current event, so there is nothing to announce. This also guards the call that comes with
    // the activityUpdateFinish notice.
    if (ActivityConfigMgr::getInstance()->getCurActivityId() <= 0)
        return;
    refreshUIWithEventIsStart();
    engine::create<ActivityEnterDialog>()->show();
}

// The gift is paid in the frame that shows it, in one commit with the key that lets it come once: a close or
// a quit while it waits to be taken keeps it. Taking it only shows the coins arriving.
void HomeLayer::compensate() {
    // A key that was never stored reads as true, so the first visit gets past this line.
    if (!store().getBool(storekey::jigsawCompensate, true))
        return;
    // Spent even when no gift follows: a player without debt whose record level is 1 gets nothing,
    // and is not considered again.
    store().setBool(storekey::jigsawCompensate, false);

    GameShopData* wallet = GameShopData::getInstance();
    // Debt is wiped before the gift is added, so a balance of -500 ends at 3000 and not at 2500. A
    // player in debt gets the gift whatever the record level.
    if (wallet->hasDebt())
        wallet->setCoinNumber(0);
    else if (JigsawGameData::getInstance()->getRecordLevel() <= 1)
        return;
    wallet->addCoinNumber(kCompensation);
    auto* gift = engine::create<WatchAdmobLayer>();
    gift->setRewardCoin(kCompensation);
    stage().scene()->addChild(gift, zorder::dialog);
}

void HomeLayer::onUpdateHomeCoin() {
    if (!coinLabel_)
        return;
    // A count still running would write its own numbers over the text set below.
    coinLabel_->stopAllActions();
    coinLabel_->setText(splitNumber());
}

void HomeLayer::onHideShopLayer() {
    setVisible(true);
    onUpdateHomeCoin();
}

// A wheel that closes over a failed video announces no coins, though an earlier spin may have won some.
void HomeLayer::onLuckySpinClosed() {
    // The label is therefore read afresh from the wallet, and then the next dialog gets its turn.
    onUpdateHomeCoin();
    onShowDialog();
}

void HomeLayer::onUpdateClaimAdmobCoin(Object* sender) {
    // The cast gives null for no sender as well as for one that is not a node, and the coins then
    // start from coinStart_.
    const auto* source = dynamic_cast<Node*>(sender);
    runFlyCoinAnim(source ? source->position() : coinStart_, coinTarget_, kFlyingCoins);
}

void HomeLayer::runFlyCoinAnim(Vec2 from, Vec2 to, int count) {
    const CoinFlight flight{.picture = kCoinPicture,
                            .from = from,
                            .to = to,
                            .count = count,
                            .onLanding = lightBurst(this, to, zorder::effect)};
    // If no flight starts, the label is not counted either.
    if (!flyCoins(this, flight))
        return;
    const int balance = GameShopData::getInstance()->coinNumber();
    // The wallet already holds the coins, so the count starts kVideoCoins below the balance and
    // ends on the true figure.
    countCoins(coinLabel_, 0.5f, balance - WatchAdmobLayer::kVideoCoins, balance);
}
