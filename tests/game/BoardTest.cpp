/*
 * Turns boards drawn as text into the files that the game loads, opens the game screen on them,
 * and draws the live board back as text. Each start writes its files first, then launches the
 * game, sets mode and data, opens the screen and lets the tray come to rest. The accessors reach
 * the running game through `GameLayerData`, so they need a game screen that has been opened.
 */
#include "BoardTest.h"

#include "bot/Games.h"
#include "challenge/DailyChallengeMgr.h"
#include "game/GameLayerData.h"
#include "game/pieces/Grid.h"

using namespace engine;
using bot::markAt;

namespace {

int iceOf(char mark) {
    return mark >= '1' && mark <= '9' ? mark - '0' : 0;
}

// Ice, stars and blocks over an item all end in the default and give a plain block; their extra is
// added elsewhere or dropped. The further cells of a milk box count as empty, since the box is set
// by its one "B" cell.
int blockOf(char mark) {
    switch (mark) {
    case '.':
    case 'o':
    case 'b': return 0;
    case 'a': return ActivityLayers::kFirstRidingItem;
    case 'M': return gridtype::mailBox;
    case 'B': return gridtype::milkBox;
    default: return gridtype::plain;
    }
}

char markOf(const GameBoard& board, int row, int col) {
    const Grid* grid = board.getGrid(col, row);
    // The order of the checks decides what a cell with several properties shows: an item
    // underneath hides everything else, and ice hides the type of the block. Note that the board
    // takes the column first.
    if (board.getUnderGrid(col, row))
        return grid ? 'O' : 'o';
    if (!grid)
        return '.';
    if (grid->getLockTimes() > 0)
        return static_cast<char>('0' + grid->getLockTimes());
    switch (grid->getGridType()) {
    case ActivityLayers::kFirstRidingItem: return 'a';
    case gridtype::mailBox: return 'M';
    // All the cells of a milk box share one grid, so only the cell that matches the grid's own row
    // and column is the "B".
    case gridtype::milkBox: return grid->getRow() == row && grid->getCol() == col ? 'B' : 'b';
    default: return grid->getPower() > 0 ? '*' : '#';
    }
}

std::string textOfBytes(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

ActivityConfigInfo BoardTest::scoreLevel(int goal) {
    return {.level = 1, .kind = ActivityKind::Score, .scoreGoal = static_cast<std::int16_t>(goal)};
}

ActivityConfigInfo BoardTest::collectLevel(const std::vector<int>& goals, int count) {
    ActivityConfigInfo level{.level = 1, .kind = ActivityKind::Collect};
    for (const int goal : goals) {
        // Codes above `underBase` are items under the board, category 0, and those above
        // `lockBase` are ice, category 2; both keep only their last digit. The rest are category 1
        // and keep their code, except mail and milk, where the flag counts as 1 and is subtracted.
        const bool isUnder = goal > gridtype::underBase, isLock = !isUnder && goal > gridtype::lockBase;
        const bool isGiven = goal == gridtype::mail || goal == gridtype::milk;
        level.goalTypes.push_back(isUnder || isLock ? goal % 10 : goal - isGiven);
        level.goalCategories.push_back(isUnder ? 0 : isLock ? 2 : 1);
        level.goalCounts.push_back(count);
    }
    return level;
}

void BoardTest::startClassic(const Rows& rows, const Kinds& tray, int score) {
    data.write(savefile::classicGame, classicSave(rows, tray, score));
    resumeClassic();
}

void BoardTest::resumeClassic() {
    bot::launch(*this);
    GameData::getInstance()->setGameMode(eGameMode::Classic);
    GameLayerData::getIntance()->loadGameInfo();
    openScreen(eSceneType::Game);
    settle();
}

void BoardTest::startChallenge(const Rows& rows, const Kinds& tray, int target) {
    ChallengeInfo game{.key = kDay, .tray = tray};
    std::string cells;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        // Block and ice share one number here, so "3" becomes the plain type plus 3, and an empty
        // cell stays 0.
        game.board.push_back(blockOf(markAt(rows, cell)) + iceOf(markAt(rows, cell)));
        cells += format(cell ? ",%d" : "%d", game.board.back());
    }
    data.write("db/DailyChallenge.txt", format("%s|%s|%d", kDay, cells.c_str(), target));

    bot::launch(*this);
    GameData::getInstance()->setGameMode(eGameMode::Challenge);
    GameData::getInstance()->setChallengeKey(kDay);
    DailyChallengeMgr::getInstance()->loadChallengeConfig();
    // The board is handed over directly as the game in progress, after the config that knows the
    // day has been loaded. `resumeChallenge` reads the saved one in its place.
    DailyChallengeMgr::getInstance()->setGameChallengeInfo(kDay, game);
    openScreen(eSceneType::Game);
    settle();
}

void BoardTest::resumeChallenge() {
    bot::launch(*this);
    GameData::getInstance()->setGameMode(eGameMode::Challenge);
    GameData::getInstance()->setChallengeKey(kDay);
    DailyChallengeMgr::getInstance()->loadGameChallengeDesc(kDay);
    openScreen(eSceneType::Game);
    settle();
}

void BoardTest::startEventLevel(ActivityConfigInfo level, const Rows& rows, const Kinds& sequence) {
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const char mark = markAt(rows, cell);
        // Unlike a challenge, an event level keeps block, ice and the item underneath in layers of
        // their own, so "3" is a plain block here and 3 in `locks`.
        level.layers.blocks[cell] = blockOf(mark);
        level.layers.locks[cell] = iceOf(mark);
        level.layers.under[cell] = mark == 'o' || mark == 'O';
    }
    // The line starts with the level and goes on with the kinds, such as "1|2|5" for level 1 with
    // the kinds 2 and 5.
    std::string pieces = std::to_string(level.level);
    for (const int kind : sequence)
        pieces += format("|%d", kind);
    data.write("activity/event_1.bin", textOfBytes(level.record()));
    data.write("activity/eventFixed_1.txt", pieces);

    bot::openEventLevel(*this, 1, level.level, 1);
    // The level's intro.
    wait(2.5);
    settle();
}

void BoardTest::settle() {
    wait(1.3);
    // Comes after the wait, so that the sounds and calls of the start are dropped as well and a
    // test counts only its own.
    forget();
}

GameBoard& BoardTest::board() {
    return *GameLayerData::getIntance()->getGameBoard();
}

TouchBoard& BoardTest::tray() {
    return *GameLayerData::getIntance()->getTouchBoard();
}

BoardTest::Rows BoardTest::rows() {
    Rows rows;
    // Goes from the top row down, as the drawings do. Empty rows are skipped until the first row
    // with something in it; below that they stay as empty strings, so each line keeps its height.
    for (int row = kBoardSide - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < kBoardSide; ++col)
            line += markOf(board(), row, col);
        // For a row of dots the search finds nothing and returns `npos`; adding 1 wraps to 0 and
        // the whole line is erased.
        line.erase(line.find_last_not_of('.') + 1);
        if (!line.empty() || !rows.empty())
            rows.push_back(line);
    }
    return rows;
}

BoardTest::Kinds BoardTest::kinds() {
    return {piece(0).getOldType(), piece(1).getOldType(), piece(2).getOldType()};
}

Vec2 BoardTest::pointOfCell(int row, int col) {
    return board().toWorld(GameBoard::getPositionByRowCol(row, col));
}
