#include "game/GameLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/Notifications.h"
#include "app/ZOrder.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "framework/helper/AssetsMgr.h"
#include "game/Confetti.h"
#include "game/GameLayerData.h"
#include "game/GameTopNode.h"
#include "game/PlayTime.h"
#include "game/board/GameBoard.h"
#include "game/dialogs/NewGameOverLayer.h"
#include "game/dialogs/ReviveDialog.h"
#include "game/tray/TouchBoard.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"
#include "myad/SendEventMgr.h"

using namespace engine;

namespace {

constexpr char kReviveTimer[] = "onDelayGameOver";
constexpr char kResultTimer[] = "onGameOverShow";
constexpr char kChallengeTimer[] = "delay_show_clg_finish";
constexpr char kEventTimer[] = "delay_show_event_over";

constexpr float kLossPause = 3.5f;
constexpr float kChallengePause = 4;
constexpr float kResultPause = 1;

constexpr int kMaxRevives = 2;
constexpr int kFirstOverScoreLimit = 50000;

void playSound(Sound sound) {
    AssetsMgr::getInstance()->playEffect(sound);
}

void celebrateChallenge() {
    Scene* scene = stage().scene();
    if (Node* confetti = throwConfetti(scene, scene->size().middle() + Vec2{0, 500}, zorder::flight))
        confetti->setName("particle");
    playSound(Sound::LevelUp);
}

} // namespace

void GameLayer::onGameOverNotified() {
    if (data_->getIsGameOver())
        return;
    data_->setIsGameOver(true);
    switch (data_->getGameMode()) {
    case eGameMode::Classic: return endClassicGame();
    case eGameMode::Challenge: return endChallenge();
    case eGameMode::Events: return endEventLevel();
    }
}

void GameLayer::endClassicGame() {
    registry_->saveGameInfo();
    playSound(Sound::GameOver);
    data_->setReviveBeforeScore(data_->getCurScoreNum());
    data_->setReviveLaterAddScore(0);
    after(kLossPause, kReviveTimer, [this] { onDelayGameOver(); });
    if (revivesUsed_ >= kMaxRevives)
        data_->setUseReviveTimes(0);
    board_->onGameOverNotified();
}

void GameLayer::endChallenge() {
    // With the move that decided it: the celebration and the result that follow hold nothing.
    if (scoreBar_)
        scoreBar_->recordChallengeEnd();
    if (data_->getChallengeFinish())
        celebrateChallenge();
    else
        playSound(Sound::GameOver);
    after(kChallengePause, kChallengeTimer, [] { notifications().post(notice::challengeFinish); });
    board_->onGameOverNotified();
}

// A level that is won is the event bar's to celebrate.
void GameLayer::endEventLevel() {
    if (ActivityGameData::getInstance()->isWon())
        return;
    ActivityGameData::getInstance()->sendEvent(ActivityGameData::Event::Fail);
    playSound(Sound::GameOver);
    after(kLossPause, kEventTimer, [this] { doShowEventsOver(); });
    board_->onGameOverNotified();
}

// A dialog that was open when the game ended can start the next one before the result is due.
void GameLayer::cancelEnding() {
    for (const char* timer : {kReviveTimer, kResultTimer, kChallengeTimer, kEventTimer})
        unschedule(timer);
}

void GameLayer::onDelayGameOver() {
    if (revivesUsed_ == 0 && data_->getCurScoreNum() < kFirstOverScoreLimit)
        sendEvent(ads::isVideoReady() ? "first_over_adv_score" : "first_over_score");
    doShowVideoReviveDialog();
}

void GameLayer::doShowVideoReviveDialog() {
    if (revivesUsed_ >= kMaxRevives) {
        if (!data_->getHasLoadVedioAds())
            sendEvent("relive_no_ads");
        return giveUp();
    }
    if (ads::isVideoReady())
        data_->setHasLoadVedioAds(true);

    const auto decline = guarded(this, [this](ReviveDialog*) { giveUp(); });
    auto* offer = engine::create<ReviveDialog>();
    offer->setReviveCallback(guarded(this, [this](ReviveDialog*) { onGameReviveNotified(); }));
    offer->setShowReviveCallback(guarded(this, [this](ReviveDialog*) { showRevive(); }));
    offer->setDismissCallback(decline);
    offer->setRevivewCancelCallback(decline);
    offer->setReviveTimes(revivesUsed_);
    offer->show();
}

// In the frame of the video's report, which saves the revived game: a close or a kill from now on finds it.
// The player sees it only with the offer's result, half a second later.
void GameLayer::onGameReviveNotified() {
    data_->setUseReviveTimes(++revivesUsed_);
    data_->setIsGameOver(false);
    data_->addAllReviveTimes(1);
    board_->onGameReviveNotified();
    // Only now: a save of the full board would be dropped as lost at the next start.
    registry_->saveGameInfo();
}

void GameLayer::showRevive() {
    board_->showRevive();
    tray_->onGameReviveNotified();
    notifications().post(notice::revive);
    // The blocks go at random, and may leave no gap of the right shape.
    if (!board_->testHasLoactionToPlayCells(true))
        notifications().post(notice::over);
}

void GameLayer::giveUp() {
    registry_->cleanGameInfo();
    gameOver();
}

void GameLayer::gameOver() {
    resultCoins_ = settleClassicGame();
    after(kResultPause, kResultTimer, [this] { onGameOverShow(); });
}

// In the frame that counts the game, so that they are committed together: the result comes a second later
// at the earliest, and a death in between would lose the coins of a game that was counted.
int GameLayer::settleClassicGame() {
    sendDurationEvent(data_->getCurGameUsedTime());
    data_->setCurGameUsedTime(0);
    CPlatformDelegate::getInstance()->doEventVaule("game_over", data_->getCurScoreNum());
    SendEventMgr::getInstance()->addPlayGameCount();
    recordBestScore();
    data_->addGamePlayedTimes(1);
    const int coins = registry_->getRewardCoin(data_->getCurScoreNum());
    CPlatformDelegate::getInstance()->doEventFormat("gold_get_game_%d", coins);
    GameShopData::getInstance()->addCoinNumber(coins);
    return coins;
}

void GameLayer::onGameOverShow() {
    sendEvent("game_over_checkFullAd");
    ads::showFullScreenThen(this, [this] { showResult(); },
                            {.blankEvents = {ads::kBlankEvent, ads::kNotReadyEvent}});
}

void GameLayer::showResult() {
    sendEvent("over_show");
    auto* result = engine::create<NewGameOverLayer>();
    result->setIsNewRecord(scoreBar_ && scoreBar_->getIsNewRecord());
    result->setCoinReward(resultCoins_);
    result->show();
}

void GameLayer::doShowEventsOver() {
    ads::showFullScreenThen(this, [] { notifications().post(notice::activityGameOver); }, {.paced = false});
}

// The record, which also goes to the leaderboard, is the classic game's alone.
void GameLayer::recordBestScore() {
    if (data_->getGameMode() == eGameMode::Classic && data_->getCurScoreNum() > data_->getBestScoreNum())
        data_->setBestScoreNum(data_->getCurScoreNum());
}

void GameLayer::onReplayNotified() {
    // A bomb can win a level behind the pause dialog. Played again, it would count as the next one too.
    if (data_->getGameMode() == eGameMode::Events && ActivityGameData::getInstance()->isWon())
        return;
    if (data_->getIsToturialGuided() && data_->getIsFirstOpen())
        ActivityConfigMgr::getInstance()->download();
    // A challenge or an event level started over leaves the revives to the classic game that waits.
    if (data_->getGameMode() == eGameMode::Classic) {
        data_->setUseReviveTimes(0);
        data_->setReviveBeforeScore(0);
        data_->setReviveLaterAddScore(0);
    }
    recordBestScore();
    registry_->cleanGameInfo();

    switch (data_->getGameMode()) {
    case eGameMode::Classic: sendEvent("game_replay"); break;
    case eGameMode::Challenge:
        DailyChallengeMgr::getInstance()->setGameChallengeInfo(data_->getChallengeKey(), std::nullopt);
        break;
    case eGameMode::Events:
        ActivityGameData::getInstance()->gameReplay();
        ActivityGameData::getInstance()->sendEvent(ActivityGameData::Event::Restart);
        break;
    }
    gameStart();
}

void GameLayer::onEventNextNotified() {
    topBar_->removeFromParent();
    addTopBar();
    gameStart();
}
