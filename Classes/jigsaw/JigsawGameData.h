// The one store of the jigsaw mode: the level table, the level being played, how far the player has come,
// the time lock and the free hints. Whatever is persisted is written as it changes.
#pragma once

#include "engine/core/Geometry.h"
#include "framework/helper/Persisted.h"
#include "jigsaw/JigsawInfo.h"

#include <array>
#include <cstdint>
#include <optional>

class JigsawBlockManger;

class JigsawGameData {
public:
    static constexpr int kLevelsPerChapter = 4;

    static JigsawGameData* getInstance();
    JigsawGameData();

    // Reads the level table, again if need be. A missing or empty file changes nothing.
    void initData();

    // --- The current level. Until there is one the record is null, and its fields read as zero.

    const JigsawInfo* getJigsawInfo() const;
    int getCurLevel() const { return current().level; }
    int getCurType() const { return current().type; }
    // The cells across, and the cells down.
    int getRowNum() const { return current().across; }
    int getColNum() const { return current().down; }
    bool getHasImg() const { return current().hasImg; }

    // --- Progress. A level that the table lacks never becomes the current one.

    int getMaxLevel() const { return maxLevel_; }
    // The same, unless the table has lost some.
    int getLastLevel() const { return levels_.empty() ? 0 : levels_.rbegin()->first; }
    // That level, or if the table has lost it the next one that it holds; 0 when there is none.
    int firstLevelFrom(int level) const;
    // The highest level reached, which is the next one to play; one above the last when all are done.
    int getRecordLevel() const { return recordLevel_.get(); }
    void changePlayLevel(int level);
    // The current level has been completed.
    void changeNextLevel();
    void changeRecordLevel();
    void setRecordLevel(int delta);

    // --- The time lock

    // The first level that is still locked.
    int getLockLevel() const { return lockLevel_.get(); }
    // Opens the levels that have fallen due. Returns the seconds until the next one, never more than one wait
    // however the clock has been set, or -1 for no wait.
    int getLockTime();
    // Opens one level at once and starts the wait again. Returns the new lock level.
    int unlockLevel();

    // --- Hints and tutorials

    int getTipsItemNum() const { return tipsItems_.get(); }
    // Adds `delta` and returns the new count.
    int setTipsItemNum(int delta);
    // Whether the current level's tutorial is still to be shown.
    bool getIsToturial() const;
    void setToturialFinish();

    // --- Shared by the parts of the level on screen

    float getGridScale() const { return gridScale_; }
    void setGridScale(float scale) { gridScale_ = scale; }
    // The side of a cell, in pixels.
    int getGridSize() const { return gridSize_; }
    void setGridSize(int side) { gridSize_ = side; }
    engine::Size getBoardSize() const { return boardSize_; }
    void setBoardSize(engine::Size size) { boardSize_ = size; }
    // The level screen owns it.
    JigsawBlockManger* getBlockManger() const { return blockManger_; }
    void setBlockManger(JigsawBlockManger* manager) { blockManger_ = manager; }

private:
    JigsawInfo current() const;
    // Which of the tutorial flags is the current level's.
    std::optional<std::size_t> toturialIndex() const;
    int openDueLevels(std::int64_t now, std::int64_t due);
    // None while no timer runs.
    std::optional<std::int64_t> dueTime(std::int64_t now) const;
    void setDueTime(std::int64_t due);

    engine::Bytes file_;
    std::map<int, JigsawInfo> levels_;
    int maxLevel_ = 0;
    std::optional<int> curLevel_;

    Persisted<int> recordLevel_{"JigsawRecordLevel"};
    Persisted<int> lockLevel_{"jigsaw_lock_lv"};
    // When the next level falls due, in seconds since the epoch but for the bits above the lowest 32; 0 while
    // no timer runs.
    Persisted<int> lockTime_{"jigsaw_lock_time"};
    // Free hints; below zero in the store, none.
    PersistedCount tipsItems_{"jigsaw_tips_item"};
    std::array<Persisted<bool>, 3> toturialDue_{Persisted<bool>("jigsaw_toturial_lv1"),
                                                Persisted<bool>("jigsaw_toturial_lv2"),
                                                Persisted<bool>("jigsaw_toturial_lv3")};

    float gridScale_ = 1;
    int gridSize_ = 0;
    engine::Size boardSize_;
    JigsawBlockManger* blockManger_ = nullptr;
};
