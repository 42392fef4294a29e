// The five built-in sets. `plankor-levels prove-events` plays all of their levels; here a handful is enough.
#include "activity/ActivityConfigMgr.h"
#include "bot/Bot.h"
#include "bot/Games.h"
#include "engine/storage/Files.h"
#include "game/pieces/BlockCode.h"
#include "support/GameTest.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

using PackagedLevels = GameTest;

// How many items of a goal the board holds; gems and letters never run out.
int supplyOf(int code, const ActivityLayers& board) {
    // The highest count a signed byte can hold, so a goal, whose count is stored in a byte, passes
    // the check.
    constexpr int kEndless = INT8_MAX;
    if (ActivityLayers::isRidingItem(code))
        return kEndless;
    if (code == gridtype::mail)
        return std::ranges::count(board.blocks, gridtype::mailBox) > 0 ? kEndless : 0;
    // A box gives one milk for each hit it takes.
    if (code == gridtype::milk)
        return std::ranges::count(board.blocks, gridtype::milkBox) * ActivityLayers::kBigBlockHitPoints;
    if (code == gridtype::lockBase + locktype::ice)
        return std::ranges::count_if(board.locks, [](int locks) { return locks > 0; });
    // What is left is an item under the blocks: code 83 is looked up as 3.
    return std::ranges::count(board.under, code - gridtype::underBase);
}

TEST_F(PackagedLevels, AllAreDifferentAndHoldWhatTheyAskFor) {
    // Kept across the sets, so a board may not come back in another set either.
    std::set<std::array<ActivityLayers::Layer, 3>> boards;
    for (int set = 1; set <= ActivityConfigMgr::kBuiltInSets; ++set) {
        const auto levels =
            ActivityConfigInfo::parseSet(files().readBytes(format("activity/event_%d.bin", set)));
        auto openings = fixedCellInfo::parseSet(files().readText(format("activity/eventFixed_%d.txt", set)));
        ASSERT_EQ(levels.size(), 80u);

        for (int number = 1; const ActivityConfigInfo& level : levels) {
            SCOPED_TRACE(format("set %d, level %d", set, number));
            EXPECT_EQ(level.level, number++);
            EXPECT_TRUE(boards.insert({level.layers.blocks, level.layers.locks, level.layers.under}).second);
            // Three, so that at least the first deal is fixed.
            EXPECT_GE(openings[level.level].numbers.size(), 3u);
            for (int goal = 0; goal < level.goalCount(); ++goal) {
                EXPECT_GT(level.neededCount(goal), 0);
                // A goal above the supply could not be reached however well the level is played.
                EXPECT_LE(level.neededCount(goal), supplyOf(level.goalCode(goal), level.layers));
            }
        }
    }
}

TEST_F(PackagedLevels, TheBotWinsOneOfEachKind) {
    const std::pair<int, int> samples[] = {{1, 1}, {2, 3}, {3, 7}, {4, 13}, {5, 19}, {1, 27}, {3, 64}};
    for (const auto& [set, level] : samples) {
        bool won = false;
        // The pieces depend on the seed, so up to four games are tried, each from a fresh start,
        // until one is won.
        for (int seed = 1; seed <= 4 && !won; ++seed) {
            bot::openEventLevel(*this, set, level, seed);
            won = bot::Bot(*this, bot::planner()).playToEnd(200).won();
        }
        ASSERT_TRUE(won) << "set " << set << ", level " << level;
        waitFor("ActivityFinishDialog");
    }
    EXPECT_EQ(missing(), Texts{});
}

} // namespace
