/*
 * Builds the game screen and brings a game onto it. initView() creates the parts for the current
 * mode, registers them with GameLayerData and calls gameStart(), which deals until a piece fits,
 * starts the bars, saves, plays the entry and requests ads. The game-over flag in GameData steers
 * this path: it decides whether a saved score still counts and whether a day's record is kept, so
 * the place where it is cleared matters.
 */
#include "game/GameLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "activity/play/ActivityGameTopNode.h"
#include "app/GameData.h"
#include "app/LayerMgr.h"
#include "app/Notifications.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/platform/PlatformHelper.h"
#include "game/GameLayerData.h"
#include "game/GameTopNode.h"
#include "game/board/GameBoard.h"
#include "game/dialogs/QuitLayer.h"
#include "game/pieces/GridPool.h"
#include "game/powers/PowersBarView.h"
#include "game/starbox/BoxCollectProgressView.h"
#include "game/tray/TouchBoard.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kTitlePicture[] = "img/game/bg_title.png";
constexpr char kMigratedKey[] = "key_data_migration_5077";
constexpr char kThresholdSetting[] = "AdShow_VideoApply_EmptyBlockPercentage";

constexpr Size kBoardSize{660, 660};
constexpr Size kTraySize{657, 250};
constexpr int kPooledSquares = 80;
constexpr int kMaxDeals = 20;
constexpr float kDefaultThreshold = 0.5f;

constexpr int kEntryTag = 10000;
constexpr int kAdLoadingTag = 10001;

// The tag lets a new entry replace one that is still running, so that two of them never pull at
// the same part.
void runEntry(Node* part, Action* action) {
    part->stopActionsByTag(kEntryTag);
    part->run(action)->setTag(kEntryTag);
}

// From `distance` above its place, or below it when negative, to a little beyond the place and back.
void slideIn(Node* part, float restY, float distance, float overshoot) {
    // With a distance of 300 and an overshoot of -20, the part starts 300 above its place, sinks
    // to 20 below it and settles.
    part->setY(restY + distance);
    runEntry(part, sequence(wait(0.5f), moveTo(0.3f, {0, restY + overshoot}), moveTo(0.3f, {0, restY})));
}

// Lists only kinds that have not been requested yet. The purchase removes banners and
// interstitials but not rewarded ads. Outside event levels the interstitial is left to
// reqFullAd().
std::vector<ads::Kind> adsToLoad(const GameData& data) {
    std::vector<ads::Kind> kinds;
    if (!data.getIsNoAdsPurchased()) {
        if (!ads::isRequested(ads::Kind::Banner))
            kinds.push_back(ads::Kind::Banner);
        if (data.getGameMode() == eGameMode::Events)
            kinds.push_back(ads::Kind::Interstitial);
    }
    if (!ads::isRequested(ads::Kind::Rewarded))
        kinds.push_back(ads::Kind::Rewarded);
    return kinds;
}

// 0 for a day that starts afresh.
int savedDayScore(const GameData& data) {
    const ChallengeInfo* saved =
        DailyChallengeMgr::getInstance()->getGameChallengeInfo(data.getChallengeKey());
    return saved ? saved->score : 0;
}

// A new player's first game is not disturbed by the download of an event.
bool isPastFirstGame(const GameData& data) {
    return data.getGamePlayedTimes() > 0 || DailyChallengeMgr::getInstance()->getFinishChallengeCount() > 0;
}

} // namespace

GameLayer::GameLayer() : data_(GameData::getInstance()), registry_(GameLayerData::getIntance()) {
    keyboardEnabled_ = true;
}

void GameLayer::initData() {
    sendEvent("game_playing");
    revivesUsed_ = data_->getUseReviveTimes();
    data_->setChallengeFinish(false);
    const bool resumes = registry_->hasGameSaveStatus() && !data_->getIsGameOver();
    data_->setCurScoreNum(resumes ? registry_->getSavedGameScore() : 0);

    observe(notice::over, &GameLayer::onGameOverNotified);
    observe(notice::replay, &GameLayer::onReplayNotified);
    observe(notice::toturialFinish, &GameLayer::onToturialFinishNotified);
    observe(notice::gdprReward, &GameLayer::onToturialFinishNotified2);
    observe(notice::hideShopLayer, &GameLayer::onHideShopLayer);
    observe(notice::eventNext, &GameLayer::onEventNextNotified);

    GridPool::getInstance()->createGrid(kPooledSquares);
    if (data_->getIsToturialGuided() && data_->getIsFirstOpen() && isPastFirstGame(*data_))
        ActivityConfigMgr::getInstance()->download();
}

void GameLayer::initView() {
    AssetsMgr* assets = AssetsMgr::getInstance();
    layout_ = GameLayout::forScreen(size());
    container_ = add(Node::create(), size().middle());
    container_->addChild(assets->createSprite(Image::Background));
    container_->add(assets->createSprite(Image::Board), {0, layout_.board});
    container_->add(Sprite::create(kTitlePicture), {0, layout_.title});
    board_ = container_->add(GameBoard::create(kBoardSize, ""), {0, layout_.board});
    addTopBar();
    if (data_->getGameMode() == eGameMode::Classic)
        starBox_ = container_->add(engine::create<BoxCollectProgressView>(), {0, layout_.starBox});
    container_->add(PowersBarView::create(), {0, layout_.powers});
    tray_ = container_->add(TouchBoard::create(kTraySize), {0, layout_.tray});

    // Registered before gameStart(), as saveGameInfo() does nothing while the board or the tray is
    // unknown.
    registry_->setGameBoard(board_);
    registry_->setTouchBoard(tray_);
    registry_->setGameLayer(this);
    gameStart();
}

void GameLayer::addTopBar() {
    if (data_->getGameMode() == eGameMode::Events)
        topBar_ = eventBar_ = engine::create<ActivityGameTopNode>();
    else
        topBar_ = scoreBar_ = engine::create<GameTopNode>();
    container_->add(topBar_, {0, layout_.topBar});
}

void GameLayer::onExit() {
    BasicLayer::onExit();
    // When another screen has registered itself in the meantime, the pooled squares and the
    // game-over flag are no longer this one's to reset.
    if (registry_->getGameLayer() != this)
        return;
    registry_->setGameLayer(nullptr);
    GridPool::getInstance()->releaseAll();
    data_->setIsGameOver(false);
}

void GameLayer::gameStart() {
    cancelEnding();
    const bool playable = dealPlayableGame();
    startBars();
    // Cleared after the deal, as restoreScore() reads the flag to tell whether the saved score
    // still counts, and before the save, as saveChallengeInfo() drops the day's record while the
    // flag is set.
    data_->setIsGameOver(false);
    registry_->saveGameInfo();
    playEntry();
    loadAds();
    // Comes last, so that the end of the game meets a screen that is fully set up.
    if (!playable)
        notifications().post(notice::over);
}

// A prepared board may leave room for no piece at all, so the dealing gives up at last. An event level
// starts again with every deal, and says so each time.
bool GameLayer::dealPlayableGame() {
    for (int deal = 1;; ++deal) {
        if (data_->getGameMode() == eGameMode::Events)
            ActivityGameData::getInstance()->sendEvent(ActivityGameData::Event::Start);
        restoreScore();
        board_->gameStart();
        tray_->gameStart();
        if (board_->testHasLoactionToPlayCells(true))
            return true;
        // The last deal is left on the board without being dropped, and gameStart() reports the
        // game as over.
        if (deal == kMaxDeals)
            return false;
        dropLostGame();
    }
}

// The tray is dealt by this score, before the bars show it. The classic saves, the old one among them, are
// the classic game's alone: a day goes by the points of its own game.
void GameLayer::restoreScore() {
    // An event level leaves with this 0. The other modes put a saved score in its place if there
    // is one.
    data_->setCurScoreNum(0);
    if (data_->getGameMode() == eGameMode::Events)
        return;
    revivesUsed_ = data_->getUseReviveTimes();
    if (data_->getGameMode() == eGameMode::Challenge) {
        data_->setCurScoreNum(savedDayScore(*data_));
        return;
    }
    if (registry_->getIsLoadedGameInfo() && !data_->getIsGameOver())
        data_->setCurScoreNum(registry_->getSavedGameScore());
    migrateLegacySave();
}

void GameLayer::migrateLegacySave() {
    if (store().getBool(kMigratedKey))
        return;
    // Marked as done before the old save is looked at, so the move is tried once, whatever it
    // finds.
    store().setBool(kMigratedKey, true);
    const int legacyScore = registry_->getOldGameInfoScore();
    // Without an old save the score is -1 and ends here. An old score of 500 replaces a saved 300,
    // but not a saved 500 or 800.
    if (legacyScore < 1 || legacyScore <= registry_->getSavedGameScore())
        return;
    registry_->setSavedGameScore(legacyScore);
    data_->setCurScoreNum(legacyScore);
    if (!registry_->getIsLoadedGameInfo())
        registry_->loadOldGameInfo();
}

void GameLayer::dropLostGame() {
    // Otherwise the next restoreScore() would still take the game for a finished one.
    data_->setIsGameOver(false);
    switch (data_->getGameMode()) {
    case eGameMode::Classic:
        // The application was closed before the player answered the offer of a revive: the game ends as a
        // skip would have ended it. A game that was answered left no save behind.
        if (registry_->hasGameSaveStatus())
            settleClassicGame();
        // Follows the settlement, because it empties the saved board by which hasGameSaveStatus()
        // recognises an unsettled game.
        registry_->cleanGameInfo();
        break;
    case eGameMode::Challenge:
        DailyChallengeMgr::getInstance()->setGameChallengeInfo(data_->getChallengeKey(), std::nullopt);
        break;
    case eGameMode::Events:
        // In this mode the call leaves the classic save alone, and only renews the time and clears
        // the challenge flag.
        registry_->cleanGameInfo();
        ActivityGameData::getInstance()->gameReplay();
        break;
    }
}

// Which bars exist depends on the mode, so each is checked: the star box is there in the classic
// game alone.
void GameLayer::startBars() {
    if (starBox_)
        starBox_->gameStart();
    if (scoreBar_)
        scoreBar_->gameStart();
    if (eventBar_)
        eventBar_->gameStart();
}

void GameLayer::playEntry() {
    slideIn(topBar_, layout_.topBar, 300, -20);
    slideIn(tray_, layout_.tray, -500, 10);
    // The screen shrinks from 1.1 to its size in 0.2 + 0.3 seconds, just as long as slideIn()
    // waits before the bars move.
    container_->setScale(1.1f);
    runEntry(container_, sequence(wait(0.2f), scaleTo(0.3f, 1)));
}

void GameLayer::loadAds() {
    const float threshold = PlatformHelper::getInstance()->getRemoteFloat(kThresholdSetting);
    // A setting of 0 or less counts as absent. Setting the threshold here also rearms reqFullAd(),
    // which puts it to 0 when used.
    emptyBlockThreshold_ = threshold > 0 ? threshold : kDefaultThreshold;
    logDebug("VideoDown_BlockPercentage = %.02f", emptyBlockThreshold_);

    // During the tutorial nothing is requested; onToturialFinishNotified() calls this method
    // again. The consent gate gets a callback to do the same.
    if (!data_->getIsToturialGuided() || !ads::passConsentGate(this, [this] { loadAds(); }))
        return;
    if (Action* loading = ads::requestInTurn(this, adsToLoad(*data_)))
        loading->setTag(kAdLoadingTag);
}

void GameLayer::reqFullAd(float freeShare) {
    if (freeShare >= emptyBlockThreshold_)
        return;
    if (!data_->getIsNoAdsPurchased())
        postToMainThread([] { ads::requestOnce(ads::Kind::Interstitial); });
    // No share is below 0, so later calls return at once until loadAds() sets the threshold again.
    // With a threshold of 0.5, a share of 0.4 gets here and 0.5 does not.
    emptyBlockThreshold_ = 0;
}

void GameLayer::onToturialFinishNotified() {
    loadAds();
    ActivityConfigMgr::getInstance()->init();
}

void GameLayer::onKeyReleased(Key key) {
    BasicLayer::onKeyReleased(key);
    if (key != Key::Back)
        return;
    notifications().post(notice::stopLight);
    // Open layers have the first claim on the key: the quit dialog appears only when back() had
    // nothing to do, and not after the game is over.
    if (data_->getIsGameOver() || LayerMgr::getInstance()->back())
        return;
    QuitLayer::create()->show();
}
