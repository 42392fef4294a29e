// The event level in play: its cells, tray and goal counters, which the board reads and writes back after
// every move. It decides the win. A level is resumed only while it is neither won nor lost.
// Without a level, everything here does nothing and answers 0, or -1 for a piece.
#pragma once

#include "activity/ActivitySave.h"

class ActivityGameData {
public:
    enum class Result { Playing = 0, Won = 1, Lost = 2 };
    enum class Event { Start = 0, Success = 1, Fail = 2, Restart = 3 };

    // The code under which a score level's points are counted.
    static constexpr int kScoreCode = 0;
    // The layers of `getBoardBlock`.
    static constexpr int kUnderLayer = 0;
    static constexpr int kBlockLayer = 1;

    static ActivityGameData* getInstance();

    // Resumes that level of the current event if it is the one held, and starts it otherwise.
    void gameInit(int level);
    // Leaves the save file to the next move.
    void gameReplay();
    void gameSave();
    void gameFail();
    Result result() const { return result_; }
    bool isWon() const { return result_ == Result::Won; }

    // A move has been made in the level, and it is not over.
    bool hasCache() const { return hasCache_; }
    void saveCache() const;
    void loadCache();
    void clearCache();

    // --- Goals

    bool isScore() const;
    bool isTarget(int code) const;
    int getTargetCache(int code) const;
    // Reaching the last goal wins the level and advances the event.
    void addTargetCache(int code, int amount);

    // --- The board

    // A block code, or the code of the item under the cell.
    int getBoardBlock(int row, int col, int layer) const;
    void setBoardBlock(int row, int col, int block, int lock, int under);
    // Of the box whose top right cell this is.
    int getBigBlockHp(int row, int col) const;

    // --- The tray

    // Deals the kind of the next fixed piece; -1 when there is none.
    int getTouchBlock();
    int getTouchCacheType(int slot) const;
    int getTouchCahceTarget(int slot) const;
    void setTouchCache(int slot, int kind, int code);
    // Draws the goal item for a new piece to carry, or 0.
    int getTouchTarget() const;
    void addTouchTarget(int code);

    void sendEvent(Event type) const;

private:
    // The supply of an item that rides on blocks.
    struct RidingCounter {
        int onBoard = 0;
        int dealt = 0;
        int needed = 0;
    };

    ActivitySave freshSave() const;
    bool canResume() const;
    void countRidingItems();
    bool areGoalsReached() const;
    bool hasSlot(int slot) const;

    // Both belong to ActivityConfigMgr, which keeps them for the whole run.
    const ActivityConfigInfo* level_ = nullptr;
    const fixedCellInfo* fixedPieces_ = nullptr;
    std::optional<ActivitySave> save_;
    bool hasCache_ = false;
    Result result_ = Result::Playing;
    // By goal code.
    std::map<int, RidingCounter> riding_;
};
