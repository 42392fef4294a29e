/*
 * Checks a level in play: reading it from a set's file, dealing pieces, counting toward the goals,
 * and saving and resuming the board. The fixture writes set 1 and its fixed pieces, then launches
 * and starts level 1, so a test that rewrites the files has to call enter again. Saves are judged
 * both by their bytes and by loading them, with isFresh telling whether a damaged or finished one
 * was dropped.
 */
#include "ActivityTest.h"
#include "engine/core/Random.h"

using namespace engine;
using Result = ActivityGameData::Result;

namespace {

// Six of item 12, of which two start on the board, and ten of the item 3 under it. Laid out by hand, so that
// the file's offsets are tested too.
std::string collectLevel() {
    // A record is 15 bytes of head, three layers of 100 cells from 15, 115 and 215, and a last
    // byte. Row r, column c is cell 10r + c, so 115 + 23 is row 2, column 3 of the block layer.
    std::string record(316, 0);
    record.replace(0, 15, {1, 0, 2, 0, 0, 0, 12, 0, 3, 1, 0, 0, 6, 0, 10});
    record[15 + 7] = 3;
    record[115 + 0] = record[115 + 1] = 12;
    record[115 + 23] = 5;
    record[215 + 23] = 2;
    record[115 + 55] = 53;
    return record;
}

class ActivityGameDataTest : public ActivityTest {
protected:
    ActivityGameDataTest() {
        writeSet(1, collectLevel() + recordOf({.level = 2, .scoreGoal = 1500}) + "tail");
        packaged.write("activity/eventFixed_1.txt", "1|9;2|5,42,6;\n1|41,x|12;");
        enter(1);
    }

    void enter(int level) {
        launch("1-1-1");
        game().gameInit(level);
    }

    static void makeAMove() {
        game().setTouchCache(1, game().getTouchBlock(), 12);
        game().setBoardBlock(9, 9, 1, 0, 83);
        game().addTargetCache(83, 4);
        game().gameSave();
    }

    static bool isAfterTheMove() {
        return game().hasCache() && game().getBoardBlock(9, 9, 0) == 83 && game().getTargetCache(83) == 4 &&
               game().getTouchCacheType(1) == 12 && game().getTouchCahceTarget(1) == 12;
    }

    // Cell (9, 9) tells the two states apart: makeAMove puts item 83 there, and in the file it is
    // empty.
    static bool isFresh() {
        return !game().hasCache() && game().result() == Result::Playing &&
               game().getBoardBlock(9, 9, 1) == 0 && game().getBoardBlock(0, 0, 1) == 12 &&
               game().getTargetCache(83) == 0 && game().getTouchCacheType(1) == -1;
    }

    static double shareCarrying(int code) {
        int carrying = 0;
        for (int i = 0; i < 2000; ++i)
            carrying += game().getTouchTarget() == code;
        return carrying / 2000.0;
    }
};

} // namespace

TEST_F(ActivityGameDataTest, TheBoardReadsTheLevelAsBlockCodes) {
    EXPECT_EQ(schedule().getAllLevelNums(), 2);
    EXPECT_EQ(game().getBoardBlock(2, 3, 1), 1201);
    EXPECT_EQ(game().getBoardBlock(0, 7, 0), 83);
    EXPECT_EQ(game().getBigBlockHp(6, 6), 4);
    EXPECT_EQ(game().getBoardBlock(1, -10, 1), 0);
    EXPECT_TRUE(game().isTarget(12) && game().isTarget(83) && !game().isTarget(0));
}

TEST_F(ActivityGameDataTest, FixedPiecesAreDealtUntilTheyEndOrMakeNoSense) {
    for (const int kind : {12, 0, 13, -1})
        EXPECT_EQ(game().getTouchBlock(), kind);
    game().gameInit(2);
    // The kind 42 does not exist and ends the dealing: the 6 behind it is not reached.
    for (const int kind : {5, -1, -1})
        EXPECT_EQ(game().getTouchBlock(), kind);
}

TEST_F(ActivityGameDataTest, AScoreLevelIsWonOnce) {
    game().gameInit(2);
    game().addTargetCache(0, 900);
    // Points count under 0, so the 900 under 12 leave the level at 900 of 1500; the 600 then reach
    // the goal exactly.
    game().addTargetCache(12, 900);
    game().gameSave();
    EXPECT_EQ(game().result(), Result::Playing);
    game().addTargetCache(0, 600);
    game().addTargetCache(0, 900);
    game().gameSave();
    EXPECT_EQ(game().result(), Result::Won);
    EXPECT_EQ(store().getInt("activity_level_id"), 2);
    EXPECT_FALSE(committed().has("EventSave.data"));

    calls.clear();
    game().sendEvent(ActivityGameData::Event::Success);
    EXPECT_EQ(callsTo("doEvent"), Texts{"activity_level_success Activity_Level&Activity_ID 2&1"});
}

TEST_F(ActivityGameDataTest, AGoalThatWasReachedStaysReached) {
    // Counts are saved in a signed byte and so stop at 127; 200 wrapped round would be -56, below
    // the goal of ten.
    for (int i = 0; i < 200; ++i)
        game().addTargetCache(83, 1);
    EXPECT_EQ(game().getTargetCache(83), 127);
    EXPECT_EQ(game().result(), Result::Playing);
    game().addTargetCache(12, 6);
    EXPECT_EQ(game().result(), Result::Won);
}

TEST_F(ActivityGameDataTest, ALevelIsResumedFromItsSave) {
    makeAMove();
    const std::string save = committed().read("EventSave.data");
    ASSERT_EQ(save.size(), 324u);
    EXPECT_EQ(save.substr(0, 14), std::string({1, 1, 2, 0, 0, 0, 0, 0, 12, 83, 0, 0, 4, 0}));
    // The save orders its layers as blocks, locks and under, from 14, 114 and 214, unlike the
    // level's record. The 4 is the hit points of the big block, kept at its far corner.
    EXPECT_EQ(std::string({save[14 + 66], save[114 + 23], save[214 + 99]}), std::string({4, 2, 3}));
    // One fixed piece has been dealt; then come the kinds in the three places, -1 for an empty
    // one, and the items they carry.
    EXPECT_EQ(save.substr(314), std::string("\x01\xff\x0c\xff\0\x0c\0\0\0\0", 10));

    enter(1);
    EXPECT_TRUE(isAfterTheMove());
    EXPECT_EQ(game().getTouchBlock(), 0);
    game().gameInit(2);
    EXPECT_FALSE(game().hasCache());
}

TEST_F(ActivityGameDataTest, ALostOrReplayedLevelStartsAfresh) {
    makeAMove();
    game().gameFail();
    game().gameSave();
    EXPECT_FALSE(committed().has("EventSave.data"));
    game().gameInit(1);
    EXPECT_TRUE(isFresh());

    makeAMove();
    game().gameFail();
    game().gameReplay();
    EXPECT_TRUE(isFresh());
    EXPECT_EQ(game().getTouchBlock(), 12);
}

TEST_F(ActivityGameDataTest, AnImpossibleSaveStartsAfresh) {
    makeAMove();
    const std::string save = committed().read("EventSave.data");
    // Each pair spoils one byte of a good save. A 53 at 14 + 99 is a big block in the last cell,
    // which leaves no room for its other three.
    const std::pair<int, char> damages[] = {{0, 2},     {2, 1},    {2, 9},        {8, 13},
                                            {11, -1},   {14, 99},  {14 + 99, 53}, {114, 10},
                                            {214, 100}, {314, -1}, {315, 42},     {318, 53}};
    for (const auto& [offset, value] : damages) {
        data.write("EventSave.data", std::string(save).replace(offset, 1, 1, value));
        enter(1);
        EXPECT_TRUE(isFresh()) << offset;
    }
    data.write("EventSave.data", save.substr(0, 323));
    enter(1);
    EXPECT_TRUE(isFresh());
}

TEST_F(ActivityGameDataTest, ASaveThatIsPastALoweredGoalStartsAfresh) {
    game().gameInit(2);
    game().addTargetCache(0, 900);
    game().gameSave();
    // Resumed at 900 of 800, the level would begin as won.
    writeSet(1, recordOf({.level = 2, .scoreGoal = 800}));
    enter(2);
    EXPECT_EQ(game().getTargetCache(0), 0);
}

TEST_F(ActivityGameDataTest, ImpossibleLevelsAreRepairedOrLeftOut) {
    ActivityConfigInfo odd{.level = 1};
    odd.layers.blocks[0] = 120;
    odd.layers.locks[0] = 55;
    odd.layers.blocks[99] = ActivityLayers::kBigBlock;
    // Kind 7, level 81 and the record of 0xff bytes are left out, while level 1 is kept with its
    // impossible cells changed.
    writeSet(1, recordOf(odd) + recordOf({.level = 2, .kind = ActivityKind{7}}) + recordOf({.level = 81}) +
                    std::string(316, '\xff'));
    enter(1);
    EXPECT_EQ(schedule().getAllLevelNums(), 1);
    EXPECT_EQ(game().getBoardBlock(0, 0, 1), 1901);
    EXPECT_EQ(game().getBoardBlock(9, 9, 1), 1);

    game().gameInit(2);
    // Without a level 2 the move leaves no trace, neither a piece nor a save.
    makeAMove();
    game().gameReplay();
    EXPECT_EQ(game().getTouchCacheType(1), -1);
    EXPECT_FALSE(committed().has("EventSave.data"));
}

TEST_F(ActivityGameDataTest, PiecesCarryItemsOftenWhileTheyAreShort) {
    Random::seed(1);
    for (int i = 0; i < 3; ++i)
        game().addTouchTarget(12);
    // Six are needed and two lie on the board. Three more on pieces make five, still short, so
    // about half of the pieces carry one; the fourth makes six and the share falls to a tenth.
    EXPECT_NEAR(shareCarrying(12), 0.5, 0.04);
    game().addTouchTarget(12);
    EXPECT_NEAR(shareCarrying(12), 0.1, 0.03);
    game().addTargetCache(12, 6);
    EXPECT_EQ(shareCarrying(12), 0);
}
