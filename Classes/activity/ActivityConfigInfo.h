// One level of an event, and the two files that hold a set of them.
#pragma once

#include "activity/ActivityLayers.h"
#include "engine/core/Bytes.h"

#include <map>
#include <string_view>
#include <vector>

enum class ActivityKind : std::int8_t { Score = 1, Collect = 2 };

struct ActivityConfigInfo {
    static constexpr int kMostGoals = 3;
    static constexpr std::size_t kRecordSize = 316;
    // Levels are numbered from 1, and the map has room for no more than this.
    static constexpr int kLastLevel = 80;

    // The levels of a level file, in its order, without those that could not be played.
    static std::vector<ActivityConfigInfo> parseSet(engine::ByteView file);
    // The code under which the board counts a goal.
    static int goalCodeOf(int type, int category);

    int goalCount() const { return static_cast<int>(goalTypes.size()); }
    // These two are 0 for a goal that the level does not have.
    int goalCode(int goal) const;
    int neededCount(int goal) const;

    // Its record in a level file.
    engine::Bytes record() const;

    std::int16_t level = 0;
    ActivityKind kind = ActivityKind::Score;
    std::int16_t scoreGoal = 0;
    std::vector<std::int8_t> goalTypes;
    std::vector<std::int8_t> goalCategories;
    std::vector<std::int8_t> goalCounts;
    ActivityLayers layers;
};

// The pieces that a level deals first.
struct fixedCellInfo {
    // The sequences of a sequence file, by level.
    static std::map<int, fixedCellInfo> parseSet(std::string_view file);
    // The piece kind for a piece number of these files; -1 for a number that is none.
    static int kindOf(int number);

    std::vector<std::int8_t> numbers;
};
