/*
 * Plays event levels on boards drawn as text and checks what cleared lines collect towards the
 * goals. The strings list the rows from the highest down, so the last one is row 0. The tests
 * start a level, play pieces by tray slot, row and column, and then read the board and the goal
 * counters; the last one leaves the playing to a bot.
 */
#include "BoardTest.h"

#include "activity/ActivityGameData.h"
#include "game/pieces/BlockCode.h"

namespace {

struct EventBoard : BoardTest {
    static constexpr int kItem = 11;
    static constexpr int kIce = 71;
    static constexpr int kBubble = 81;

    static int collected(int goal) { return ActivityGameData::getInstance()->getTargetCache(goal); }
};

TEST_F(EventBoard, ALineCollectsWhatRidesOnItLiesUnderItOrThaws) {
    startEventLevel(collectLevel({kItem, kIce, kBubble}), {"Oa", "aa12O###o"},
                    {kind::flat2, kind::single, kind::single});
    // The dealt piece may carry the item itself and is cleared with the line, so the count below
    // is 2 or 3.
    const int carried = piece(0).getEventsTargetId() == kItem;
    play(0, 0, 8);
    EXPECT_EQ(rows(), (Rows{"Oa", "..#1"}));
    EXPECT_EQ(collected(kItem), 2 + carried);
    EXPECT_EQ(collected(kIce), 1);
    EXPECT_EQ(collected(kBubble), 2);
    EXPECT_FALSE(isShown("atlas/score_plus.png")) << "points count only in score levels";
}

TEST_F(EventBoard, AMailBoxStaysAndAMilkBoxTakesOneHitForEachLine) {
    startEventLevel(collectLevel({gridtype::mail, gridtype::milk}), {"bb#######", "Bb######M"},
                    {kind::upright2, kind::single, kind::single});
    play(0, 0, 9);
    EXPECT_EQ(rows(), (Rows{"bb", "Bb......M"}));
    EXPECT_EQ(collected(gridtype::mail), 1);
    EXPECT_EQ(collected(gridtype::milk), 2);

    auto* level = ActivityGameData::getInstance();
    EXPECT_EQ(level->getBoardBlock(0, 0, ActivityGameData::kBlockLayer), gridtype::milkBox);
    // Two lines cross the box, so it has taken two hits. Cell (1, 1) answers for the whole box,
    // though B marks (0, 0).
    EXPECT_EQ(level->getBigBlockHp(1, 1), 2);
    openScreen(eSceneType::Game);
    EXPECT_EQ(rows(), (Rows{"bb", "Bb......M"}));
    EXPECT_EQ(kinds(), (Kinds{kind::none, kind::single, kind::single}));
}

TEST_F(EventBoard, AnEmptiedMilkBoxFreesItsCellsAndCanWinTheLevel) {
    startEventLevel(collectLevel({gridtype::milk}, 4), {"bb######", "Bb######"}, Kinds(6, kind::square2));
    // Move 0 completes both rows at column 8 for two hits. Moves 1 to 4 refill them at columns 8,
    // 6, 4 and 2 for two more.
    for (int move = 0; move < 5; ++move)
        ASSERT_TRUE(play(move % 3, 0, 8 - std::max(move - 1, 0) * 2));
    EXPECT_EQ(rows(), Rows{});
    EXPECT_EQ(player.state(), bot::State::Won);
}

TEST_F(EventBoard, ThePlannerGoesForTheGoals) {
    startEventLevel(collectLevel({kBubble, kIce}, 4),
                    {"o........o", "", "", "..2....2", "", "", "..2....2", "", "", "o........o"}, {});
    EXPECT_TRUE(bot::Bot(*this, bot::planner()).playToEnd(70).won());
}

} // namespace
