// The 10 × 10 board of every mode. It takes the dragged piece from the tray, shows where it would land,
// places it, clears the full lines, scores the move and says when the game is over.
// A cell's bit in the masks is set exactly when the cell holds a square; `setCell` alone changes either.
// Row 0 is the bottom row.
#pragma once

#include "app/GameData.h"
#include "engine/scene/Node.h"
#include "game/board/BoardMasks.h"

#include <array>
#include <set>
#include <vector>

namespace engine {
class AtlasLabel;
class Sprite;
} // namespace engine

class BombLeadFrame;
class Grid;
class MilkBoxGrid;

class GameBoard : public engine::Node {
public:
    static constexpr int kPointsPerSquare = 10;
    static constexpr int pointsForLines(int lines) { return 50 * lines * (lines + 1); }

    explicit GameBoard(engine::Size size);
    static GameBoard* create(engine::Size size, const std::string& name = {});

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- Cells (GameBoard.cpp). Mind the order of row and column.

    static engine::Vec2 getPositionByRowCol(int row, int col);
    // Where a block of 2 × 2 cells stands.
    static engine::Vec2 getPostionWith_Row2_Col2(int row, int col);
    const BoardMasks& masks() const { return masks_; }
    // A milk box is in all four of its cells.
    Grid* getGrid(int col, int row) const { return grids_[row][col]; }
    // The event item that lies under a cell.
    Grid* getUnderGrid(int col, int row) const { return underGrids_[row][col]; }
    void addBoardGrids(Grid* grid, int col, int row);
    void delBoardGrids(int col, int row) { setCell(row, col, nullptr); }

    // --- The move (GameBoard.cpp)

    // The caller keeps the piece inside the board.
    bool checkPlaceCell(Cell* cell, int col, int row) const { return masks_.fits(*cell, row, col); }
    bool checkPlaceCell(Cell* cell) const { return masks_.fitsSomewhere(*cell); }
    // The piece fits there and completes a line.
    bool checkCellFills(Cell* cell, int col, int row) const;
    // Some piece of the tray fits, or, with `respectRotate`, the player may yet turn one.
    bool testHasLoactionToPlayCells(bool respectRotate) const;

    // The held piece has moved; the next frame looks where it is. Null takes that back.
    void tempoPlaceCell(Cell* cell) { draggedCell_ = cell; }
    void updatePlaceCell();
    // Takes the piece's squares over at the place of the preview. False when there is no such place.
    bool addCell(Cell* cell);

    // --- Laying out (GameBoardSetUp.cpp)

    void gameStart();
    void createBoardInTutorial();
    void createNextTutorialStep();
    void initViewByClassic();
    void initViewByChallenge();
    void initViewByEvents();

    // --- Clearing (GameBoardClear.cpp)

    // Everything that follows a placed piece: lines, points, the next deal, the save and the end test.
    void clearBoard();
    // Takes the square off its cell and flings it off; see `fling` for the direction.
    void clearGrid(Grid* square, int direction);
    // Flings off a square that has left its cell, with its star or without.
    void flingOff(Grid* square, int direction, bool collectsStar);

    // --- Hints (GameBoardHints.cpp)

    void cleanShadowCell(bool clearLight);
    void checkFillsLight();
    // Shows the first place where the piece would complete a line; false when there is none.
    bool showFillTip(Cell* piece);
    void clearFillTip();
    void playLightAnimal();
    void stopLightAnimal();

    // --- Effects (GameBoardEffects.cpp)

    void showGoodEffect(int lines);
    void showScoreAddEffect(int points, int lines);
    // Greys the blocks one by one, unless the game was won.
    void onGameOverNotified(Object* sender = nullptr);

    // --- Powers and the revive (GameBoardPowers.cpp)

    void highLightBombCells(int row, int col, bool on);
    // Blows a square away at `angle` degrees; `ring` is its distance from the bomb, in cells.
    void clearBombGrid(Grid* square, float angle, int ring);
    // The revive, in the frame that grants it: up to 45 squares leave the cells, to be saved without them.
    // They stay in their places, greyed, and the board shows no change and no hint, until `showRevive`
    // un-greys it and flings them off.
    void onGameReviveNotified(Object* sender = nullptr);
    void showRevive();

    // --- Locks and event items (GameBoardSpecials.cpp). True means that the square has been dealt with and
    // is not to be cleared in the ordinary way.

    bool clearGridLock(Grid* square, int order);
    void playUnlockAudio();
    void tryClearMilkBox(Grid* square);
    void clearMilkBox(MilkBoxGrid* box);
    bool clearEventsTarget(Grid* square, bool fromLock);
    void clearEventsUnder(int row, int col);
    // Writes the board into the event level, and counts `points` toward the goal of a score level.
    void updateEventsCache(int points);

private:
    using Layer = std::array<std::array<Grid*, kBoardSide>, kBoardSide>;

    static constexpr int kNoDrop = -1;
    static constexpr int kFlightZOrder = 101;

    // Lower rows are drawn over higher ones.
    static int zOrderOfRow(int row) { return kBoardSide - row; }
    static void postScore(int points);

    void initData();
    bool isEventLevel() const { return gameMode_ == eGameMode::Events; }
    bool isEventLevelWon() const;
    void setCell(int row, int col, Grid* grid);
    void setMilkBoxCells(int row, int col, Grid* box);
    // The squares that a lost game greys and a revive may take: in an event level only the plain ones.
    std::vector<engine::Ref<Grid>> ordinarySquaresShuffled() const;
    void adoptSquares(Cell* cell, Pos drop);

    void emptyBoard();
    void layGrid(Grid* grid, int row, int col, Node* parent);
    void layEventCell(int row, int col);
    void layMilkBox(int row, int col);
    void removeTutorialHints();
    // True when it was the last.
    bool finishTutorialStep(int lines);

    int clearFullLines();
    void clearLineSquare(Grid* square, int place);
    float freeFraction() const;
    void scoreLines(int lines, bool withLabel);
    void bookMoveScore();
    void bookPlayTime();
    void saveEventLevel(int points);
    void endGame();
    static void takeStar(Grid* square, bool collect);

    void createLight();
    void countDownLight(float dt);
    void onStopLightAnimal() { stopLightPending_ = true; }
    static void showCopy(Cell* copy, const Cell& piece, int row, int col);
    void dimFillsLight();

    engine::Vec2 placeOnScreen(float width) const;
    void onBoadDisableProgress();
    void stopGreying();

    void onStartRotateCellNotified() { rotatePending_ = true; }
    void onStopRotateCellNotified();
    void onBombTouchMovedNotified(Object* bomb);
    void onBombTouchEndNotified();
    void onBombClearCellsNotified(Object* bomb);
    void addBombFrame();
    void unmarkBombCells();

    // Counts an item, if the level asks for it.
    bool collectGoal(int code);
    // Lets a milk box take its hit, or an event item leave in its own way.
    bool clearEventSquare(Grid* square, bool oncePerLine);

    const eGameMode gameMode_;
    Layer grids_{};
    Layer underGrids_{};
    BoardMasks masks_;
    Node* gridLayer_ = nullptr;

    Cell* draggedCell_ = nullptr;
    // Where the bottom left corner of the dragged piece would land. A release forgets them.
    int dropRow_ = kNoDrop;
    int dropCol_ = kNoDrop;
    int moveScore_ = 0;
    engine::Vec2 lastPlacePos_{0, 0};
    bool rotatePending_ = false;
    bool rotateUsedInMove_ = false;
    // From the placing of a piece until its lines are gone and the tray is refilled. Meanwhile it is too
    // early to tell whether anything fits.
    bool clearing_ = false;

    Cell* shadowCell_ = nullptr;
    Cell* fillTipCell_ = nullptr;
    std::vector<Grid*> fillLightGrids_;
    std::vector<Grid*> tutorialHintGrids_;
    engine::Sprite* lightSprite_ = nullptr;
    Node* lightClipper_ = nullptr;
    float lightCountdown_ = 0;
    bool stopLightPending_ = false;

    // On the game screen; (0, 0) while this clear has no praise.
    engine::Vec2 praisePos_{0, 0};
    Node* scorePlusNode_ = nullptr;
    engine::Ref<engine::AtlasLabel> scorePlusLabel_;
    std::vector<engine::Ref<Grid>> greyQueue_;

    // Taken off the cells by a revive that has not been shown yet.
    std::vector<engine::Ref<Grid>> revivedSquares_;
    bool reviveUnshown_ = false;

    BombLeadFrame* bombFrame_ = nullptr;
    std::vector<engine::Ref<Grid>> bombGrids_;

    // The boxes that the line being cleared has hit already.
    std::vector<Grid*> hitMilkBoxes_;
    std::set<int> unlockSoundTypes_;
};
