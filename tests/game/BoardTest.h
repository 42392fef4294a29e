// The game screen with a board and a tray of the test's choosing. A board is drawn as its lowest rows, top
// row first, and a row may be cut short:
//     .  empty        #  block        *  star block        1 to 9  layers of ice
//     a  block with item 11           M  mail box          B  milk box (b: its other cells)
//     o  item 81 under an empty cell  O  the same under a block
#pragma once

#include "activity/ActivityConfigInfo.h"
#include "bot/Boards.h"
#include "bot/Bot.h"
#include "game/board/GameBoard.h"
#include "game/tray/TouchBoard.h"
#include "support/GameTest.h"

class BoardTest : public GameTest {
public:
    using Rows = std::vector<std::string>;
    using Kinds = std::vector<int>;

    static constexpr const char* kDay = "2024,3,5";

    static Rows chequered() { return bot::chequered(); }
    static std::string classicSave(const Rows& rows, const Kinds& tray, int score = 0) {
        return bot::classicSave(rows, tray, score);
    }
    static ActivityConfigInfo scoreLevel(int goal);
    // Goals by their codes, each needed `count` times.
    static ActivityConfigInfo collectLevel(const std::vector<int>& goals, int count = 50);

    // Each of these ends with the tray at rest, and with calls and sounds forgotten.
    void startClassic(const Rows& rows, const Kinds& tray, int score = 0);
    // From whatever is in the writable folder, after a start if the game is not running.
    void resumeClassic();
    void startChallenge(const Rows& rows, const Kinds& tray, int target = 100'000);
    // The day of `startChallenge` as it was saved.
    void resumeChallenge();
    // The kinds are the level's fixed sequence; they must be below 12.
    void startEventLevel(ActivityConfigInfo level, const Rows& rows, const Kinds& sequence);

    static GameBoard& board();
    static TouchBoard& tray();
    static Cell& piece(int slot) { return *tray().getNextCellsVec()[slot]; }
    // Without the empty rows at the top, and without the empty cells at the end of a row.
    static Rows rows();
    static Kinds kinds();
    static int score() { return GameData::getInstance()->getCurScoreNum(); }
    static engine::Vec2 pointOfCell(int row, int col);

    // Drags a piece so that the bottom left corner of its box lands on the cell.
    bool play(int slot, int row, int col) { return player.play({slot, row, col}); }

    bot::Bot player{*this};

private:
    void settle();
};
