/*
 * Steers the game through the classic game, the daily challenge and the events, one route for
 * each. A stop names the node it shows and has a step that leads there from the stop before, so
 * the stops work only in their order. The helpers mostly prepare the game's saved state first and
 * then enter by the same buttons as a player, since a screen picks that state up as it opens. An
 * empty step means that the game arrives there by itself.
 */
#include "tour/Routes.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "bot/Boards.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/tray/TouchBoard.h"
#include "myad/GDPRSdk.h"
#include "tour/Visitor.h"

using namespace engine;

namespace tour {

namespace {

constexpr char kYes[] = "img/common/btn_icon_yes.png";
constexpr char kNo[] = "img/common/btn_icon_no.png";
constexpr char kHome[] = "img/common/btn_home.png";
constexpr char kRotate[] = "img/game/powers/prop1.png";
constexpr char kBomb[] = "img/game/powers/prop2.png";
constexpr char kOffer[] = "img/game/powers/btn_ad.png";

// The entry of the game screen, with an event level's goals.
constexpr double kIntro = 3;

// --- The classic game

// The upright bar at kBigClear fills three rows, with enough stars to open the box.
const bot::Rows kBusyBoard{"##......##", "#..##....#", "...##..*..", "#.......##",
                           "#*#.##*###", "##*.#*##*#", "*##.###*#*"};
// A move is the tray slot, the row and the column. Row 0 is the last string here: the last three
// strings each have their one gap in column 3.
constexpr bot::Move kBigClear{0, 0, 3};
// On the chequered board, the tray has no move after kLastMove.
const bot::Kinds kLastTray{kind::single, kind::square2, kind::square2};
// The single takes one free cell. What stays in the tray are squares, which find no four free
// cells together on a chequered board.
constexpr bot::Move kLastMove{0, 0, 1};

// Expects the home screen. The save has to be written before the tap, because the game screen
// takes up the saved game as it opens.
void resumeClassic(Visitor& v, const bot::Rows& rows, const bot::Kinds& tray, int score) {
    files().write(savefile::classicGame, bot::classicSave(rows, tray, score));
    v.tap("btn_play");
    v.waitFor("GameLayer");
    v.driver.wait(1.5);
}

void startBusyGame(Visitor& v) {
    GameData* data = GameData::getInstance();
    // Lies above the scores 4270 and 7350 that the route resumes with and below 123'450, so that
    // just the last lost game sets a record.
    data->setBestScoreNum(18'640);
    data->setGamePlayedTimes(20);
    data->setUseReviveTimes(0);
    data->setStarNum(3);
    data->setRotateNum(3);
    data->setRefreshNum(12);
    data->setBombNum(2);
    GameShopData::getInstance()->setCoinNumber(12'500);
    resumeClassic(v, kBusyBoard, {kind::upright3, kind::square2, kind::corner}, 4270);
}

// The tap puts the bomb into the tray, and the finger then takes it from the middle slot. The
// finger stays down on return, so dropBomb() has to follow.
void aimBomb(Visitor& v) {
    v.tap(kBomb);
    v.driver.down(GameLayerData::getIntance()->getTouchBoard()->getNextCellsVec()[1]->worldPosition());
    v.driver.wait(0.1);
    v.driver.move(v.driver.screenSize().middle() - Vec2(0, 150));
}

void dropBomb(Visitor& v) {
    // The same point as the last move in aimBomb(); change both together.
    v.driver.up(v.driver.screenSize().middle() - Vec2(0, 150));
}

// Expects to be on the way home. The single move leaves no room for the rest of the tray and so
// ends the game.
void loseClassic(Visitor& v, int score) {
    v.waitFor("HomeLayer");
    v.driver.wait(0.5);
    resumeClassic(v, bot::chequered(), kLastTray, score);
    v.player.play(kLastMove);
}

void declineRevive(Visitor& v) {
    v.waitFor("ReviveDialog");
    // As long as the "revive" stop stays before the next one taps the same button.
    v.driver.wait(4.5);
    v.tap("btn_skip.png");
}

void askForConsent(Visitor& v) {
    // The form was shown on the second day of 2024.
    constexpr int kFirstPromptDue = 24'001'1;
    v.waitFor("HomeLayer");
    // The answers hold while the game screen opens and are taken back below, or the form could
    // turn up at later stops as well.
    v.driver.answer("getRemoteIntValue:showCMP", 1);
    v.driver.answer("isGDPRCountry", true);
    GDPRSdk::getInstance()->setGDPRState(kFirstPromptDue);
    resumeClassic(v, kBusyBoard, kLastTray, 4270);
    v.driver.answer("getRemoteIntValue:showCMP", 0);
    v.driver.answer("isGDPRCountry", false);
}

// --- The daily challenge

std::string todayKey() {
    const ChallengeDate today = ChallengeDate::today();
    return DailyChallengeMgr::date_to_key(today.year, today.month, today.day);
}

// A month that has earned its cup, and some days of this one.
void startChallenge(Visitor& v) {
    DailyChallengeMgr* challenges = DailyChallengeMgr::getInstance();
    const ChallengeDate today = ChallengeDate::today();
    for (int day = 1; day <= 31; ++day)
        challenges->setChallengeState(DailyChallengeMgr::date_to_key(today.year, 1, day), 1);
    // Past days are won except each third, and today stays open. On the 8th, the days 1, 2, 4, 5
    // and 7 are won, and 3, 6 and 8 are not.
    for (int day = 1; day <= today.day; ++day)
        challenges->setChallengeState(DailyChallengeMgr::date_to_key(today.year, today.month, day),
                                      day < today.day && day % 3 != 0);
    challenges->tryUnlockAchievement(DailyChallengeMgr::date_to_key(today.year, 1, 1));
    // Drops a game already saved for today, so that the route starts with a fresh one.
    challenges->setGameChallengeInfo(todayKey(), std::nullopt);
    v.tap("btn_challenge");
    // The home screen remembers that the day was won in the round before, and opens the calendar.
    v.driver.wait(1);
    if (v.sees("ChallengeLayer"))
        v.tap("btn_play");
}

// From the calendar: today's game, one move before its end.
void endChallenge(Visitor& v, double shareOfTarget) {
    v.waitFor("ChallengeLayer");
    DailyChallengeMgr* challenges = DailyChallengeMgr::getInstance();
    // Today must have a saved game by now, as the target is read from it. The game begun at the
    // route's first stop sees to that.
    const int target = challenges->getChallengeInfo(todayKey())->score;
    // The share decides the outcome. Of a target of 5000, 0.6 leaves 3000 points, too few for one
    // move to make up, while 0.999 leaves 4995, which the last move carries over the target.
    ChallengeInfo game{
        .key = todayKey(), .score = static_cast<int>(target * shareOfTarget), .tray = kLastTray};
    for (int cell = 0; cell < kBoardCells; ++cell)
        game.board.push_back(bot::markAt(bot::chequered(), cell) == '#');
    // Replaces the saved game before btn_play opens it.
    challenges->setGameChallengeInfo(todayKey(), game);
    v.tap("btn_play");
    v.waitFor("GameLayer");
    v.player.play(kLastMove);
}

// --- Events

// Clears nothing while it can help it, and scatters its pieces.
std::optional<bot::Move> carelessMove(const bot::Position& position) {
    // Stays empty when no piece fits, which tells the bot that there is no move.
    std::optional<bot::Move> worst;
    int worstMess = 0;
    position.forEachMove([&](const bot::Move& move) {
        bot::Position next = position;
        const int lines = next.apply(move).lines;
        // Measured after apply(), on the board that the move leaves. A line costs 100: a roughness
        // of 50 with one line scores -50 and loses to 30 without any. The first move is taken
        // whatever its score, so that negative scores work too.
        const int mess = next.roughness() - 100 * lines;
        if (!worst || mess > worstMess) {
            worst = move;
            worstMess = mess;
        }
    });
    return worst;
}

// Takes the test as a pointer to a member, so that one search serves reward and badge levels.
// Levels count from 1 and the last one is included.
int firstLevel(bool (ActivityConfigMgr::*isWanted)(int) const) {
    const ActivityConfigMgr& config = *ActivityConfigMgr::getInstance();
    for (int level = 1; level <= config.getAllLevelNums(); ++level)
        if ((config.*isWanted)(level))
            return level;
    throw drive::Refusal("the event has no such level");
}

// The level is set before the cache is cleared and loaded again, so that the load already runs for
// the new level.
void reachLevel(int level) {
    ActivityConfigMgr::getInstance()->set__activityCurLevel(level);
    ActivityGameData::getInstance()->clearCache();
    ActivityGameData::getInstance()->loadCache();
}

// From the map, once it is at rest.
void playLevel(Visitor& v, int level) {
    v.waitFor("ActivityHomeLayer");
    reachLevel(level);
    // Seeded by the level right before the game starts, so that a level draws the same random
    // numbers on each run of the route.
    Random::seed(level);
    v.tap("btn_play");
    v.waitFor("GameLayer");
}

void leaveLevel(Visitor& v) {
    v.tap("btn_events");
    // The question does not come up in every state of the game, so it is answered only when it is
    // there.
    if (v.sees("TipsDialog"))
        v.tap(kYes);
}

// Expects the level to be on the screen already. It returns as soon as the bot has won, with the
// closing dialogs still to come, and callers wait for those themselves. After a loss it waits for
// the result dialog and starts the level again.
void winLevel(Visitor& v) {
    constexpr int kTries = 5;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (bot::Bot(v.driver, bot::planner(4)).playToEnd().won())
            return;
        v.waitFor("ActivityOverDialog");
        v.driver.wait(kIntro);
        v.tap("btn_replay");
    }
    // Ends the route instead of letting later stops wait for a victory that never came.
    throw drive::Refusal("the level is too hard");
}

void winForPrize(Visitor& v, int level) {
    playLevel(v, level);
    winLevel(v);
    v.waitFor("ActivityOverDialog");
    v.driver.wait(kIntro);
    // After a prize level this button leads back to the map, where the stops "reward" and "badge"
    // look. After the plain victory at "won" it leads into a game, which is why the step there
    // calls leaveLevel() next.
    v.tap("btn_play");
}

} // namespace

// clang-format off
Route classicRoute() {
    // Several steps finish what the one before began: "clear" releases the piece that "drag"
    // holds, "explosion" drops the aimed bomb, and "lost" says yes to the question that "leave"
    // brought up. The three offers share one picture and are told apart by their index, 0 to 2.
    return {"classic", {
        {"game",        "GameLayer",        0,   startBusyGame},
        {"rotate",      "GameLayer",        0,   [](Visitor& v) { v.tap(kRotate); }},
        {"drag",        "GameLayer",        0.3, [](Visitor& v) { v.tap(kRotate); v.player.hold(kBigClear); }},
        {"clear",       "GameLayer",        0.4, [](Visitor& v) { v.player.release(); }},
        {"star-box",    "box_back.png",     0.5, [](Visitor&) {}},
        {"bomb",        "GameLayer",        0.5, [](Visitor& v) { v.driver.wait(5); aimBomb(v); }},
        {"explosion",   "GameLayer",        0.3, dropBomb},
        {"get-rotate",  "RewardAdsDialog",  2.5, [](Visitor& v) { v.driver.wait(3); v.tap(kOffer, 0); }},
        {"get-refresh", "RewardAdsDialog",  2.5, [](Visitor& v) { v.back(); v.tap(kOffer, 1); }},
        {"get-bomb",    "RewardAdsDialog",  2.5, [](Visitor& v) { v.back(); v.tap(kOffer, 2); }},
        {"pause",       "GamePauseLayer",   0.3, [](Visitor& v) { v.back(); v.tap("btn_pause"); }},
        {"restart",     "ReplayLayer",      0.3, [](Visitor& v) { v.tap("btn_icon_restart.png"); }},
        {"leave",       "TipsDialog",       0.3, [](Visitor& v) { v.tap(kNo); v.tap("btn_pause"); v.tap(kHome); }},
        {"lost",        "GameLayer",        2,   [](Visitor& v) { v.tap(kYes); loseClassic(v, 7350); }},
        {"revive",      "ReviveDialog",     4.5, [](Visitor&) {}},
        {"result",      "NewGameOverLayer", 3.5, [](Visitor& v) { v.tap("btn_skip.png"); }},
        {"record",      "NewGameOverLayer", 1.2, [](Visitor& v) { v.tap(kHome); loseClassic(v, 123'450); declineRevive(v); }},
        {"record-result", "cup_new.png",    3.5, [](Visitor&) {}},
        {"consent",     "RewardGDPRDialog", 0.5, [](Visitor& v) { v.tap(kHome); askForConsent(v); }},
    }};
}

Route challengeRoute() {
    // The same day is lost first and then won. Both times endChallenge() waits for the calendar,
    // so the step must first press the button that leads back to it. "medal" needs no step, as the
    // victory brings the calendar up.
    return {"challenge", {
        {"game",     "GameLayer",          2,   startChallenge},
        {"leave",    "TipsDialog",         0.3, [](Visitor& v) { v.player.step(); v.tap("btn_Challenge"); }},
        {"calendar", "ChallengeLayer",     1,   [](Visitor& v) { v.tap(kYes); }},
        {"trophies", "ChallengeCupLayer",  0.5, [](Visitor& v) { v.tap("btn_display"); }},
        {"failed",   "ChallengeOverLayer", 4,   [](Visitor& v) { v.tap("btn_close"); endChallenge(v, 0.6); }},
        {"won",      "GameLayer",          1.5, [](Visitor& v) { v.tap("btn_clg"); endChallenge(v, 0.999); }},
        {"medal",    "ChallengeLayer",     1.8, [](Visitor&) {}},
        {"complete", "complete_tip",       0.3, [](Visitor& v) { v.driver.wait(2.5); v.tap("btn_before"); v.tap("btn_before"); }},
    }};
}

Route eventRoute() {
    // Shared by the three later pages of the guide.
    const auto nextPage = [](Visitor& v) { v.tap("btn_next"); };
    // Level 27 is set before the map opens, then played and lost on purpose with carelessMove().
    // "failed" first says no to the question from "leave", so that the same game goes on. The
    // firstLevel() calls stand inside the steps and so search the levels when the stop is reached,
    // not when the route is built.
    return {"events", {
        {"map",        "ActivityHomeLayer",       1,   [](Visitor& v) { reachLevel(27); v.tap("btn_events"); }},
        {"guide-1",    "ActivityGuideDialog",     1,   [](Visitor& v) { v.tap("btn_help"); }},
        {"guide-2",    "ActivityGuideDialog",     1,   nextPage},
        {"guide-3",    "ActivityGuideDialog",     1,   nextPage},
        {"guide-4",    "ActivityGuideDialog",     1,   nextPage},
        {"collection", "ActivityCollectionLayer", 0.5, [](Visitor& v) { v.tap("btn_close"); v.tap("btn_badge"); }},
        {"goals",      "GameLayer",               1.9, [](Visitor& v) { v.tap("btn_close"); playLevel(v, 27); }},
        {"level",      "GameLayer",               kIntro, [](Visitor&) {}},
        {"leave",      "TipsDialog",              0.3, [](Visitor& v) { v.player.step(); v.tap("btn_events"); }},
        {"failed",     "ActivityOverDialog",      kIntro, [](Visitor& v) { v.tap(kNo); bot::Bot(v.driver, carelessMove).playToEnd(); }},
        {"score-goal", "GameLayer",               1.9, [](Visitor& v) { v.tap("btn_replay"); v.driver.wait(kIntro); leaveLevel(v); playLevel(v, 1); }},
        {"finished",   "ActivityFinishDialog",    1,   winLevel},
        {"won",        "ActivityOverDialog",      kIntro, [](Visitor&) {}},
        {"reward",     "ActivityHomeLayer",       3,   [](Visitor& v) { v.tap("btn_play"); v.driver.wait(kIntro); leaveLevel(v); winForPrize(v, firstLevel(&ActivityConfigMgr::isRewardLevel)); }},
        {"badge",      "ActivityHomeLayer",       0.9, [](Visitor& v) { v.driver.wait(5); winForPrize(v, firstLevel(&ActivityConfigMgr::isBadgeLevel)); }},
    }};
}
// clang-format on

} // namespace tour
