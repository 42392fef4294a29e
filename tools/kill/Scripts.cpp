/*
 * Plays each mode through the screen as a player would, with fixed waits and seeded bots, so that
 * a run can be repeated frame for frame. A script opens its game, lets a bot play with the powers
 * used in between, and then goes through the dialogs that follow. On the way it names certain
 * moments to a single listener, just before the step that matters. Both set-up functions have to
 * run before the game is launched, since they decide the date, the answers and the saved values it
 * starts from.
 */
#include "Scripts.h"

#include "app/GameData.h"
#include "engine/core/Log.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/tray/TouchBoard.h"
#include "jigsaw/Bot.h"
#include "jigsaw/JigsawGameData.h"
#include "tour/Visitor.h"

using namespace engine;
using tour::Visitor;

namespace killtest {

namespace {

constexpr int kChestLevel = 6;
constexpr int kMovesBetweenPowers = 4;
constexpr float kBombAboveFinger = 250;
constexpr double kIntro = 3;

// There is one listener for the whole process, empty until it is set, and without one the moments
// pass unheard. Trial sets it only in the child that records the script.
std::function<void(const char*)>& momentListener() {
    static std::function<void(const char*)> listener;
    return listener;
}

void pass(const char* moment) {
    if (momentListener())
        momentListener()(moment);
}

// --- The game screen

const TouchBoard::Pieces& pieces() {
    return GameLayerData::getIntance()->getTouchBoard()->getNextCellsVec();
}

void refreshTray(Visitor& v) {
    v.tap("img/game/powers/prop3.png");
    v.driver.wait(1);
}

void turnPiece(Visitor& v) {
    v.tap("img/game/powers/prop1.png");
    // There must be a visible piece in the tray, since the search result is used as it is.
    v.driver.tap(*std::ranges::find_if(pieces(), &Cell::isVisible));
    v.driver.wait(0.6);
    v.tap("img/game/powers/prop1.png");
}

// Takes the first filled cell, row by row, so the same board always gives the same target. Mind
// the order of arguments: getGrid takes the column first, getPositionByRowCol the row.
std::optional<Vec2> placeOfABlock() {
    const GameBoard& board = *GameLayerData::getIntance()->getGameBoard();
    for (int row = 0; row < kBoardSide; ++row)
        for (int col = 0; col < kBoardSide; ++col)
            if (board.getGrid(col, row))
                return board.toWorld(GameBoard::getPositionByRowCol(row, col));
    return std::nullopt;
}

// On an empty board the bomb is not used at all, and the script goes on without it.
void dropBomb(Visitor& v) {
    const std::optional<Vec2> block = placeOfABlock();
    if (!block)
        return;
    // The finger stays 250 below the block: for a block at height 900 it goes to 650.
    const Vec2 finger = *block - Vec2(0, kBombAboveFinger);
    v.tap("img/game/powers/prop2.png");
    v.driver.down(GameLayerData::getIntance()->getTouchBoard()->worldPosition());
    v.driver.wait(0.1);
    v.driver.move(finger);
    v.driver.wait(0.5);
    v.driver.up(finger);
    v.driver.wait(3);
}

// Each power is used once, in the order refresh, rotate, bomb, with a short stretch of play before
// each. A game that ends early skips the powers that are left.
void playWithPowers(Visitor& v, bot::Strategy strategy) {
    bot::Bot player(v.driver, std::move(strategy));
    for (const auto usePower : {refreshTray, turnPiece, dropBomb}) {
        if (player.playToEnd(kMovesBetweenPowers).state != bot::State::Playing)
            return;
        v.driver.wait(0.6);
        // A star box that opens covers the powers.
        v.waitUntil([&] { return !v.sees("box_back.png"); }, "the star box to close");
        usePower(v);
    }
    player.playToEnd(60);
}

std::optional<bot::Move> firstMove(const bot::Position& position) {
    std::optional<bot::Move> first;
    // value_or keeps the move already held, so the first one listed wins and later ones change
    // nothing.
    position.forEachMove([&](const bot::Move& move) { first = first.value_or(move); });
    return first;
}

void enterGame(Visitor& v, const char* button) {
    v.tap(button);
    v.waitFor("GameLayer");
    v.driver.wait(kIntro);
}

// --- The modes

void openClassic(Visitor& v) {
    enterGame(v, "btn_play");
}

void playClassic(Visitor& v) {
    openClassic(v);
    playWithPowers(v, bot::greedy());
    // The game is lost twice: the first time the player revives by watching a video, the second
    // time the offer is declined and the game is over. The moment is named before the tap, so that
    // an aimed kill covers all that the tap sets off.
    for (const bool revives : {true, false}) {
        bot::Bot(v.driver, firstMove).playToEnd();
        v.waitFor("ReviveDialog");
        v.driver.wait(revives ? 1 : 4.5);
        if (!revives)
            pass("decline");
        v.tap(revives ? "btn_resurrection.png" : "btn_skip.png");
        if (revives)
            v.watchVideo();
        v.driver.wait(1);
    }
    v.waitFor("NewGameOverLayer");
    v.driver.wait(6);
}

void openChallenge(Visitor& v) {
    enterGame(v, "btn_challenge");
}

void playChallenge(Visitor& v) {
    openChallenge(v);
    playWithPowers(v, bot::planner(1));
    v.driver.wait(8);
}

void openEventLevel(Visitor& v) {
    v.tap("btn_events");
    v.waitFor("ActivityHomeLayer");
    v.driver.wait(1);
    enterGame(v, "btn_play");
}

void playEventLevel(Visitor& v) {
    openEventLevel(v);
    playWithPowers(v, bot::planner(1));
    // Without a win there is no prize dialog to wait for.
    if (bot::Bot::state() != bot::State::Won)
        return;
    v.waitFor("ActivityOverDialog");
    v.driver.wait(kIntro);
    v.tap("btn_play");
    v.waitFor("ActivityHomeLayer");
    v.driver.wait(2);
}

// The last piece to be taken home solves the level.
void solveJigsaw(jigsaw::Bot& player) {
    // The list is taken once, before any piece moves, so its last entry stays the piece that
    // solves the level.
    const std::vector<int> away = player.awayFromHome();
    for (const int id : away) {
        if (id == away.back())
            pass("solve");
        player.place(id);
    }
}

void playJigsaw(Visitor& v) {
    jigsaw::Bot player(v.driver);
    for (int level = 0; level < 2; ++level) {
        // This moment also closes the account of the first level: Trial::lostResult takes that
        // level's coins from the frame before it.
        if (level > 0)
            pass("next");
        // The record is read again on each turn, so the second turn opens the level that the first
        // one unlocked.
        player.open(JigsawGameData::getInstance()->getRecordLevel());
        v.tap("tips");
        v.driver.wait(1);
        solveJigsaw(player);
        v.waitFor("JigsawGameOver");
        v.driver.wait(3);
    }
}

// The mode names become part of the rulings' gaps, which KnownGaps.cpp lists, so a new name there
// needs its match here.
constexpr Script kScripts[] = {
    {"classic", playClassic, openClassic},
    {"challenge", playChallenge, openChallenge},
    {"event", playEventLevel, openEventLevel},
    {"jigsaw", playJigsaw, nullptr},
};

} // namespace

std::span<const Script> scripts() {
    return kScripts;
}

void listenForMoments(std::function<void(const char*)> listener) {
    momentListener() = std::move(listener);
}

// The last day of a month, and a Sunday, whose challenge is the shortest.
void setUpDevice(drive::Driver& driver) {
    driver.setDate(2024, 3, 31);
    driver.answer("getRemoteStringValue:event_online", std::string("1-1-1-240301-240501"));
    driver.answer("isRewardedAdLoaded", true);
}

void setUpPlayer(drive::Driver& driver) {
    std::string finishedDays;
    // Days 1 to 30 are entered as "2024,3,1&1|2024,3,2&1|" and so on, which leaves open the 31st,
    // the date that setUpDevice sets.
    for (int day = 1; day < 31; ++day)
        finishedDays += format("2024,3,%d&1|", day);
    driver.put("challenge_states", finishedDays);
    driver.put("activity_curr_info", std::string("1-1-1-1"));
    driver.put("activity_level_id", kChestLevel);
    driver.put("JigsawRecordLevel", 6);
    driver.put("jigsaw_tips_item", 1);
    driver.put("userCoin", 2000);

    // Nothing opens by itself over the home screen.
    driver.put("LuckySpin_last_day", 20240331);
    // March 31 is day 91 of 2024, or 90 when counted from 0. This and the value above follow the
    // date in setUpDevice and change with it.
    driver.put("activity_show_tip_yday", 90);
    driver.put(storekey::jigsawCompensate, false);
}

} // namespace killtest
