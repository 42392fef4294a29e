/*
 * Checks how level tables are read and how progress and the lock's timer are kept, without a
 * running screen. Tests write a table to the packaged folder, act on the one JigsawGameData, and
 * call restart() to see what survives in the store. setRecordLevel() adds to the record, which
 * begins at 1, so setRecordLevel(8) gives 9, where the first lock stands. The timer tests move
 * Clock by hand and depend on getLockTime() being called, since that call begins a wait and also
 * settles one that has run out.
 */
#include "LevelTable.h"
#include "engine/storage/KeyValueStore.h"
#include "jigsaw/JigsawGameData.h"
#include "support/StoreTest.h"

using namespace engine;

namespace {

class JigsawStore : public StoreTest {
protected:
    static JigsawGameData& game() { return *JigsawGameData::getInstance(); }

    void writeLevels(int count) {
        std::vector<DrawnLevel> levels;
        for (int number = 1; number <= count; ++number)
            levels.push_back({number, {"12"}});
        packaged.write(kLevelFile, levelTable(levels));
    }
};

std::string record(int number) {
    return DrawnLevel{number, {"112", "122"}}.record();
}

// Its cells are those of `record`, whatever its extents say.
std::string withExtents(int number, int across, int down) {
    // A record begins with number, type, cells across and cells down, 16 bits each with the low
    // byte first, so the two extents are bytes 4 to 7. The length stays as it was, so the record
    // that follows is still where it would be.
    std::string bytes = record(number);
    return bytes.replace(4, 4, {char(across), char(across >> 8), char(down), char(down >> 8)});
}

TEST_F(JigsawStore, ADamagedTableLosesOnlyTheDamagedLevels) {
    const std::string whole = record(1) + record(2) + record(3);
    const auto around = [](const std::string& second) {
        return levelTable(3, record(1) + second + record(3));
    };
    const std::vector<std::string> eightByEight(8, "11111111");
    const std::vector<std::string> nineByEight(8, "111111111");
    // With -3 by -2 the product is 6, just the number of cells the record has, so a check of the
    // product alone would let it through. An 8 by 8 piece needs 64 bits and is kept; one of 9 by 8
    // needs 72 and is lost.
    const struct {
        const char* what;
        std::string file;
        std::vector<int> levels;
    } cases[] = {
        {"cut in the header", levelTable(3, "").substr(0, 10), {}},
        {"cut in the cells", levelTable(3, whole.substr(0, whole.size() - 1)), {1, 2}},
        {"count too high", levelTable(INT32_MAX, whole), {1, 2, 3}},
        {"count too low", levelTable(2, whole), {1, 2}},
        {"count negative", levelTable(-1, whole), {}},
        {"negative extent", around(withExtents(2, -3, 2)), {1, 3}},
        {"two negative extents", around(withExtents(2, -3, -2)), {1, 3}},
        {"no extent", around(withExtents(2, 0, 2)), {1, 3}},
        {"extents beyond the file", around(withExtents(2, 32767, 32767)), {1, 3}},
        {"sixteen across", around(DrawnLevel{2, {"1111111122222222"}}.record()), {1, 3}},
        {"piece of 64 bits", around(DrawnLevel{2, eightByEight}.record()), {1, 2, 3}},
        {"piece of 72 bits", around(DrawnLevel{2, nineByEight}.record()), {1, 3}},
    };
    for (const auto& [what, file, levels] : cases) {
        const Bytes bytes(file.begin(), file.end());
        std::vector<int> found;
        for (const auto& [number, info] : JigsawInfo::readTable(bytes))
            found.push_back(number);
        EXPECT_EQ(found, levels) << what;
    }
}

TEST_F(JigsawStore, TheLaterRecordOfANumberCountsAndASecondReadingKeepsTheLevel) {
    packaged.write(kLevelFile, levelTable({{1, {"1"}}, {2, {"1"}}, {2, {"12#", "1.."}, true}}));
    EXPECT_EQ(game().getMaxLevel(), 2);
    game().changePlayLevel(2);
    // No such level, so the current one stays 2.
    game().changePlayLevel(7);
    // The names are crossed: getRowNum() gives the cells across, here 3, and getColNum() the cells
    // down, here 2.
    EXPECT_EQ(game().getRowNum(), 3);
    EXPECT_EQ(game().getColNum(), 2);
    EXPECT_TRUE(game().getHasImg());

    packaged.write(kLevelFile, levelTable({{2, {"5"}}}));
    // Reads the changed table and stays on level 2, which now has a single piece, 5. The next
    // reading finds no file and must keep what was read before.
    game().initData();
    packaged.remove(kLevelFile);
    game().initData();
    EXPECT_EQ(game().getJigsawInfo()->at({0, 0}), 5);
    // Level 1 went with the first table, so nothing changes.
    game().changePlayLevel(1);
    EXPECT_EQ(game().getCurLevel(), 2);
}

TEST_F(JigsawStore, OnlyTheFrontierRaisesTheRecordWhichEndsPastTheLastLevel) {
    writeLevels(3);
    // 1 + 2 makes the record 3. Moving on from level 1 therefore leaves it alone, and only moving
    // on from level 3 raises it, to 4.
    game().setRecordLevel(2);
    game().changePlayLevel(1);
    game().changeNextLevel();
    EXPECT_EQ(game().getCurLevel(), 2);
    EXPECT_EQ(game().getRecordLevel(), 3);
    game().changeNextLevel();
    game().changeNextLevel();
    EXPECT_EQ(game().getCurLevel(), 3);

    restart();
    // One past the last of three levels, which stands for all of them solved, so there is no level
    // to show until changeRecordLevel() goes to the last one.
    EXPECT_EQ(game().getRecordLevel(), 4);
    EXPECT_EQ(game().getJigsawInfo(), nullptr);
    game().changeRecordLevel();
    EXPECT_EQ(game().getCurLevel(), 3);
    // 4 - 10 would be below the first level, so the record stops at 1.
    game().setRecordLevel(-10);
    EXPECT_EQ(game().getCurLevel(), 1);
}

TEST_F(JigsawStore, EachTutorialIsFinishedOnItsOwnAndOnlyOrdinaryLevelsHaveOne) {
    // Level 3 differs from 1 only in number and type, and type 1 gives it no tutorial. Finishing
    // the one of level 2 must leave that of level 1 open after a restart.
    packaged.write(kLevelFile, levelTable({{1, {"1"}}, {2, {"1"}}, {3, {"1"}, false, 1}, {4, {"1"}}}));
    game().changePlayLevel(2);
    game().setToturialFinish();
    restart();
    for (const int level : {1, 2, 3, 4}) {
        game().changePlayLevel(level);
        EXPECT_EQ(game().getIsToturial(), level == 1) << level;
    }
}

TEST_F(JigsawStore, TheWaitBeginsNearTheLockAndAVideoBeginsItAgain) {
    // The record becomes 5, still too far from the lock at 9 for a wait, so the 1000 s that pass
    // do not count. At 6 the wait begins with its full 60 s.
    game().setRecordLevel(4);
    EXPECT_EQ(game().getLockTime(), -1);
    Clock::advance(1000);
    game().setRecordLevel(1);
    EXPECT_EQ(game().getLockTime(), 60);
    Clock::advance(25);
    restart();
    // The due time is stored, so after a restart 60 - 25 s are left.
    EXPECT_EQ(game().getLockTime(), 35);

    // Takes the record to 9, the lock itself. Opening it moves the lock to 10, and the wait starts
    // again at 60 rather than going on from 35.
    game().setRecordLevel(3);
    EXPECT_EQ(game().unlockLevel(), 10);
    restart();
    EXPECT_EQ(game().getLockLevel(), 10);
    EXPECT_EQ(game().getLockTime(), 60);
}

TEST_F(JigsawStore, EveryMinuteBegunAfterTheDueTimeOpensALevelUpToFourAhead) {
    const struct {
        int late, lockLevel, wait;
    } cases[] = {{0, 9, 60}, {1, 10, 60}, {60, 10, 60}, {61, 11, 60}, {181, 13, -1}, {3600, 13, -1}};
    // The levels opened are late / 60 rounded up, four at most: 60 s late opens one, 61 s two, 181
    // s four. Exactly at the due time none opens, yet a new wait begins. With the lock four levels
    // past the record at 13 no wait runs, and the stored time is 0.
    for (const auto& [late, lockLevel, wait] : cases) {
        store().clear();
        restart();
        game().setRecordLevel(8);
        // The result is dropped, but the call is needed: it begins the wait that the clock then
        // runs past.
        game().getLockTime();
        Clock::advance(60 + late);
        EXPECT_EQ(game().getLockTime(), wait) << late;
        restart();
        EXPECT_EQ(game().getLockLevel(), lockLevel) << late;
        EXPECT_EQ(store().getInt("jigsaw_lock_time", -1), wait < 0 ? 0 : Clock::now() + 60) << late;
    }
}

// Once in 2^32 seconds, next in February 2106, a due time's lowest 32 bits are those of no timer.
TEST_F(JigsawStore, AWaitDueAsTheSecondsWrapAroundStillEnds) {
    game().setRecordLevel(8);
    // Brings the clock to 2^32 - 60, so a wait of 60 s is due at 2^32, whose lowest 32 bits are
    // all 0, the value stored when no timer runs.
    Clock::advance(static_cast<double>((std::int64_t{1} << 32) - 60 - Clock::now()));
    EXPECT_EQ(game().getLockTime(), 60);
    restart();
    Clock::advance(61);
    // One second past the due time: a level has opened and the next wait has begun, so the 0 was
    // not taken for no timer.
    EXPECT_EQ(game().getLockTime(), 60);
    EXPECT_EQ(game().getLockLevel(), 10);
}

// 30 s into a wait the clock goes back. A due time more than one wait ahead can only have been set by a
// clock that was ahead, so the wait starts again in full; a smaller step back is jitter and keeps it.
TEST_F(JigsawStore, AClockSetBackNeverMakesTheWaitLongerThanOneWait) {
    const struct {
        double back;
        int wait;
    } cases[] = {{20, 50}, {30, 60}, {31, 60}, {90, 60}, {6 * 365 * 86400.0, 60}};
    for (const auto& [back, wait] : cases) {
        store().clear();
        restart();
        game().setRecordLevel(8);
        game().getLockTime();
        // The 30 s into the wait and the step back in one move. Going back 20 leaves 10 s passed
        // and 50 to go; going back 31 would leave 61, more than a whole wait, so it becomes 60.
        Clock::advance(30 - back);
        restart();
        EXPECT_EQ(game().getLockTime(), wait) << back;
        EXPECT_EQ(store().getInt("jigsaw_lock_time"), Clock::now() + wait) << back;
        EXPECT_EQ(game().getLockLevel(), 9) << back;

        // The corrected wait must also run out on time: one second before its end the lock holds,
        // and one second after it a single level opens.
        Clock::advance(wait - 1);
        EXPECT_EQ(game().getLockTime(), 1) << back;
        EXPECT_EQ(game().getLockLevel(), 9) << back;
        Clock::advance(2);
        EXPECT_EQ(game().getLockTime(), 60) << back;
        EXPECT_EQ(game().getLockLevel(), 10) << back;
    }
}

} // namespace
