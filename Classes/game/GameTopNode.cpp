/*
 * Keeps the score of a classic game or a challenge and lets the shown number run after it. A move
 * arrives as a notice with its points: the total goes to GameData at once, and a timer then raises
 * the shown number tick by tick. A new game must pass through `gameStart` before its first move,
 * which loads both numbers. Steps that compare the old score with the new one run before GameData
 * is overwritten. The result of a challenge is worked out from the real score, however far the
 * count has come.
 */
#include "game/GameTopNode.h"

#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "challenge/ChallengeOverLayer.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Numbers.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/LabelAtlasEx.h"
#include "game/Confetti.h"
#include "game/GameLayerData.h"
#include "game/LeaveMode.h"
#include "game/board/QxInt.h"
#include "game/dialogs/GamePauseLayer.h"
#include "game/dialogs/TipsDialog.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kClassicView[] = "csb/game/GameTop_0.csb";
constexpr char kChallengeView[] = "csb/game/GameTop_1.csb";
constexpr char kDigits[] = "img/game/score.png";
constexpr char kRecordAnimation[] = "anim/newbest_ga.csb";

// True until the analytics event of the same name has been sent.
constexpr char kFirstPlayKey[] = "game_first_play";
constexpr char kSecondPlayKey[] = "game_second_play";

constexpr char kCountTimer[] = "onScoreUpdating";
constexpr float kTickInterval = 0.016f;
// Sixty ticks of 0.016 seconds, so a count that starts level with the real score takes about a
// second at most.
constexpr int kMaxTicks = 60;

constexpr int kNumberZ = 10;
constexpr int kConfettiZ = 887;
constexpr int kRecordZ = 888;

// From 10,000,000 on, a number has eight digits and is drawn smaller.
constexpr std::size_t kLongNumber = 8;
constexpr int kAttributedScore = 10000;
constexpr int kLastMilestone = 50;

void showNumber(LabelAtlasEx* label, int number) {
    if (!label)
        return;
    label->setString(number);
    label->setScale(label->getString().size() >= kLongNumber ? 0.9f : 1);
}

// True the first time only.
bool takeOnce(const char* key) {
    // A key that was never stored counts as due.
    const bool due = store().getBool(key, true);
    if (due)
        store().setBool(key, false);
    return due;
}

void reportFirstMove(int gamesPlayed) {
    sendEvent("game_start");
    // Tested before the first-play key is cleared below; the other way round, one move of the
    // first game would send both events.
    if (!store().getBool(kFirstPlayKey, true) && takeOnce(kSecondPlayKey))
        sendEvent(kSecondPlayKey);
    if (gamesPlayed <= 0 && takeOnce(kFirstPlayKey))
        sendEvent(kFirstPlayKey);
}

void showChallengeResult(double percent) {
    if (percent >= 100) {
        GameData::getInstance()->setChallengeWinning(true);
        return SceneManager::getInstance()->replaceScene(eSceneType::Challenge, true);
    }
    auto* result = create<ChallengeOverLayer>();
    result->setPercent(static_cast<float>(percent));
    result->show();
}

} // namespace

// `data_` is declared before `mode_`, so it is set when the mode is read. The mode is a copy:
// `leaveModeFor` switches GameData to classic while this bar may still be on screen.
GameTopNode::GameTopNode() : data_(GameData::getInstance()), mode_(data_->getGameMode()) {}

void GameTopNode::initData() {
    observe(notice::score, &GameTopNode::onScoreUpdated);
    observe(notice::challengeFinish, &GameTopNode::onChallengeFinishNotified);
}

void GameTopNode::initView() {
    // In an event level no view is bound and both labels stay null, which `showNumber` accepts.
    if (mode_ == eGameMode::Classic) {
        bindNodeCsb(kClassicView);
        leftLabel_ = addNumber({-144, -161});
        scoreLabel_ = addNumber({105, -161});
    } else if (mode_ == eGameMode::Challenge) {
        bindNodeCsb(kChallengeView);
        leftLabel_ = addNumber({-92, -163});
        scoreLabel_ = addNumber({116, -163});
    }
}

LabelAtlasEx* GameTopNode::addNumber(Vec2 position) {
    return add(LabelAtlasEx::create("0", kDigits, 28, 43, '0'), position, kNumberZ);
}

// The game screen has set the score of the game that it starts, resumed or new, before the tray was dealt.
void GameTopNode::gameStart() {
    curScoreNum_ = data_->getCurScoreNum();
    if (mode_ == eGameMode::Classic) {
        dstScoreNum_ = data_->getBestScoreNum();
    } else if (mode_ == eGameMode::Challenge) {
        const ChallengeInfo* day =
            DailyChallengeMgr::getInstance()->getChallengeInfo(data_->getChallengeKey());
        // A day without an entry gets target 0, which `onScoreUpdated` never counts as reached.
        dstScoreNum_ = day ? day->score : 0;
    }
    targetScore_ = curScoreNum_;
    isNewRecord_ = false;
    step_ = 0;
    showNumbers();
    // A replay can begin while the last game's points are still being counted up.
    unschedule(kCountTimer);
    AssetsMgr::getInstance()->playEffect(Sound::GameStart);
}

void GameTopNode::showNumbers() {
    // Once the shown score passes the best, both numbers climb together.
    if (mode_ == eGameMode::Classic)
        dstScoreNum_ = std::max(dstScoreNum_, curScoreNum_);
    showNumber(leftLabel_, dstScoreNum_);
    showNumber(scoreLabel_, curScoreNum_);
}

void GameTopNode::onScoreUpdated(Object* payload) {
    const auto* move = dynamic_cast<QxInt*>(payload);
    if (!move)
        return;
    const int points = move->value;
    targetScore_ = saturatingAdd(targetScore_, points);

    if (mode_ == eGameMode::Classic) {
        if (!isNewRecord_ && passesBestScore())
            celebrateRecord();
        // GameData still holds the score before this move, so 0 means that nothing had been scored
        // yet.
        if (data_->getCurScoreNum() == 0)
            reportFirstMove(data_->getGamePlayedTimes());
        recordScorePhase();
    }
    data_->setCurScoreNum(targetScore_);
    if (targetScore_ >= kAttributedScore && !data_->getSendPoint10000()) {
        data_->setSendPoint10000(true);
        CPlatformDelegate::getInstance()->doEventFacebook("point10000");
    }
    // Without the test for at least 1, a target of 0 would be won by the first move.
    if (mode_ == eGameMode::Challenge && dstScoreNum_ >= 1 && targetScore_ >= dstScoreNum_)
        data_->setChallengeFinish(true);

    // Rounded up, so that 60 ticks suffice: 130 points give a step of 3, which reaches 129 after
    // 43 ticks, and the 44th is cut to land on 130.
    step_ = std::max(1, (points + kMaxTicks - 1) / kMaxTicks);
    every(kTickInterval, kCountTimer, [this](float) { onScoreUpdating(); });
}

void GameTopNode::onScoreUpdating() {
    if (curScoreNum_ < targetScore_) {
        curScoreNum_ = std::min(saturatingAdd(curScoreNum_, step_), targetScore_);
        showNumbers();
    }
    if (curScoreNum_ >= targetScore_)
        unschedule(kCountTimer);
}

// The first game has no record to beat.
bool GameTopNode::passesBestScore() const {
    // Compared with the stored best, not the left number, which rises along with the score.
    // Equalling the best is no record.
    const int best = data_->getBestScoreNum();
    return data_->getIsToturialGuided() && best >= 1 && targetScore_ > best;
}

void GameTopNode::celebrateRecord() {
    // Set first and kept until the next `gameStart`, so a game celebrates once, even if there is
    // no screen to show it on.
    isNewRecord_ = true;
    AssetsMgr::getInstance()->playEffect(Sound::LevelUp);
    Node* screen = GameLayerData::getIntance()->effectLayer();
    if (!screen)
        return;
    const Vec2 place = visibleSize().middle() + Vec2{0, 290};
    throwConfetti(screen, place, kConfettiZ);
    if (AnimateCsb* banner = screen->add(AnimateCsb::create(kRecordAnimation), place, kRecordZ)) {
        banner->setAutoRemove();
        banner->play(false);
    }
}

// GameData must still hold the score before the move.
void GameTopNode::recordScorePhase() const {
    // One move can cross several thousands, and each is looked at: from 18,500 to 26,200 the loop
    // runs from 19 to 26 and reports 19000, 20000 and 25000. Beyond 50000 nothing is reported.
    const int last = std::min(targetScore_ / 1000, kLastMilestone);
    for (int thousands = data_->getCurScoreNum() / 1000 + 1; thousands <= last; ++thousands) {
        if (thousands <= 20 || thousands % 5 == 0)
            CPlatformDelegate::getInstance()->doEventFormat("gamepoint_%d", thousands * 1000);
        if (thousands == 1 && data_->getGamePlayedTimes() <= 0)
            sendEvent("first_point_1000");
    }
}

void GameTopNode::recordChallengeEnd() {
    // Relies on `onScoreUpdated` having set the finish flag with the move that reached the target.
    DailyChallengeMgr::getInstance()->finishDay(data_->getChallengeKey(), data_->getChallengeFinish());
}

void GameTopNode::onChallengeFinishNotified() {
    // The 100.0 keeps the fraction: 1499 of 1500 is 99.93 percent and no win. The callback takes
    // the percentage by value and needs nothing from the bar.
    const double percent = dstScoreNum_ > 0 ? 100.0 * targetScore_ / dstScoreNum_ : 0;
    ads::showFullScreenThen(this, [percent] { showChallengeResult(percent); },
                            {.blankEvents = {ads::kBlankEvent}});
}

void GameTopNode::onBtnClicked(Node* sender) {
    // The names must match the buttons in the bound views; a click on anything else is ignored.
    if (sender->name() == "btn_pause")
        openPause();
    else if (sender->name() == "btn_events")
        leaveModeFor(eSceneType::EventMap);
    else if (sender->name() == "btn_Challenge")
        leaveForCalendar();
}

void GameTopNode::openPause() {
    if (data_->getIsGameOver() || !data_->getCanOprate())
        return;
    sendEvent("pauseScene");
    GamePauseLayer::create()->show();
}

void GameTopNode::leaveForCalendar() {
    // The calendar opens by itself once the celebration of a win ends.
    if (data_->getChallengeFinish() && data_->getIsGameOver())
        return;
    // With no points there is nothing to lose, so the player leaves without being asked. The real
    // score decides, as the shown one may still be 0 just after a move.
    if (targetScore_ < 1)
        return leaveModeFor(eSceneType::Challenge);
    TipsDialog::create(TipsDialog::eTipsEnum::Challenge)->show();
}
