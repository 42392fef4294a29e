/*
 * Turns the two files of a level set into records and answers what a level's goals are. The level
 * file is binary: readRecord() takes the fields in their stored order, isPlayable() sorts out what
 * the game could not run, and record() writes the same layout back, so the two must change
 * together. The sequence file is text, and its piece numbers become piece kinds only when kindOf()
 * is asked.
 */
#include "activity/ActivityConfigInfo.h"

#include "framework/helper/ByteReader.h"
#include "framework/helper/ByteWriter.h"
#include "framework/helper/TextUtils.h"

#include <algorithm>

namespace {

using GoalBytes = std::array<std::int8_t, ActivityConfigInfo::kMostGoals>;

enum GoalCategory { kUnderItemGoal = 0, kBlockGoal = 1, kLockGoal = 2 };
constexpr int kLockGoalBase = 70;

// The index is the piece number of the files and the entry is the kind: 12 gives 13, and 41 gives
// 12. Two numbers may share a kind, as 32 and 34 do with 33.
constexpr int kKindsByNumber[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14,
                                  15, 16, 17, 18, 21, 22, 23, 24, 25, 28, 27, 26, 19, 20,
                                  29, 32, 31, 30, 33, 34, 33, 34, 37, 38, 39, 40, 41, 12};

ActivityConfigInfo readRecord(ByteReader& reader) {
    ActivityConfigInfo info;
    info.level = reader.int16();
    info.kind = static_cast<ActivityKind>(reader.int8());
    reader.skip(1);
    info.scoreGoal = reader.int16();

    GoalBytes types, categories, counts;
    reader.int8s(types);
    reader.int8s(categories);
    reader.int8s(counts);
    for (std::size_t goal = 0; goal < types.size(); ++goal) {
        // An unused goal has type 0 in the file and is left out, so goalCount() is the number of
        // real goals.
        if (types[goal] > 0) {
            info.goalTypes.push_back(types[goal]);
            info.goalCategories.push_back(categories[goal]);
        }
        if (counts[goal] > 0)
            info.goalCounts.push_back(counts[goal]);
    }

    reader.int8s(info.layers.under);
    reader.int8s(info.layers.blocks);
    reader.int8s(info.layers.locks);
    reader.skip(1);
    info.layers.repair();
    return info;
}

bool isPlayable(const ActivityConfigInfo& info) {
    if (info.level < 1 || info.level > ActivityConfigInfo::kLastLevel)
        return false;
    // A score level has no goal codes to check; a kind other than these two is refused.
    if (info.kind != ActivityKind::Collect)
        return info.kind == ActivityKind::Score;
    // The save has one signed byte for a goal's code.
    for (int goal = 0; goal < info.goalCount(); ++goal)
        if (info.goalCode(goal) > INT8_MAX)
            return false;
    return true;
}

} // namespace

std::vector<ActivityConfigInfo> ActivityConfigInfo::parseSet(engine::ByteView file) {
    std::vector<ActivityConfigInfo> levels;
    // Bytes at the end that do not fill a whole record are ignored: 700 bytes give two records,
    // and 68 are left over.
    for (ByteReader reader(file); reader.remaining() >= kRecordSize;)
        if (ActivityConfigInfo info = readRecord(reader); isPlayable(info))
            levels.push_back(std::move(info));
    return levels;
}

int ActivityConfigInfo::goalCodeOf(int type, int category) {
    switch (category) {
    case kUnderItemGoal: return ActivityLayers::kUnderBase + type;
    case kLockGoal: return kLockGoalBase + type;
    // Of these two blocks it is what they give that is counted.
    case kBlockGoal:
        return type == ActivityLayers::kGivingBlock || type == ActivityLayers::kBigBlock ? type + 1 : type;
    default: return type;
    }
}

int ActivityConfigInfo::goalCode(int goal) const {
    return goal >= 0 && goal < goalCount() ? goalCodeOf(goalTypes[goal], goalCategories[goal]) : 0;
}

int ActivityConfigInfo::neededCount(int goal) const {
    return goal >= 0 && goal < goalCount() && goal < std::ssize(goalCounts) ? goalCounts[goal] : 0;
}

engine::Bytes ActivityConfigInfo::record() const {
    ByteWriter writer;
    writer.int16(level);
    writer.int8(static_cast<int>(kind));
    writer.zeros(1);
    writer.int16(scoreGoal);
    // The loop copies the lists, so padding them to three entries with zeros leaves the level
    // itself unchanged.
    for (std::vector<std::int8_t> bytes : {goalTypes, goalCategories, goalCounts}) {
        bytes.resize(kMostGoals);
        writer.int8s(bytes);
    }
    writer.int8s(layers.under);
    writer.int8s(layers.blocks);
    writer.int8s(layers.locks);
    writer.zeros(1);
    return writer.bytes();
}

std::map<int, fixedCellInfo> fixedCellInfo::parseSet(std::string_view file) {
    std::map<int, fixedCellInfo> sequences;
    // An entry is a level, then groups of numbers that are joined into one sequence: "3|1,2|5"
    // gives level 3 the pieces 1, 2 and 5.
    for (const std::string& entry : split(file, ";")) {
        const std::vector<std::string> parts = split(entry, "|");
        fixedCellInfo sequence;
        for (std::size_t part = 1; part < parts.size(); ++part)
            for (const std::string& number : split(parts[part], ","))
                sequence.numbers.push_back(std::clamp(toInt(number), INT8_MIN, INT8_MAX));
        // A level that comes twice keeps its last entry.
        if (const int level = toInt(parts[0]); level > 0)
            sequences[level] = std::move(sequence);
    }
    return sequences;
}

int fixedCellInfo::kindOf(int number) {
    return number >= 0 && number < std::ssize(kKindsByNumber) ? kKindsByNumber[number] : -1;
}
