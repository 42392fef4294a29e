// A new player's way from the home screen to level 10, on the packaged levels and by touches alone.
#include "LevelTest.h"
#include "engine/storage/Files.h"
#include "jigsaw/JigsawGameBoard.h"
#include "jigsaw/JigsawGameData.h"

#include <algorithm>

using namespace engine;

namespace {

class JigsawJourney : public LevelTest {
protected:
    // The packaged cuts avoid twins, so a later record cuts level 8 into two like halves.
    JigsawJourney() {
        // An empty table is just its header of 12 bytes, 8 zeros and a 32-bit count, so skipping
        // its length leaves the bare records. The new header counts 201: the 200 packaged ones and
        // the one appended, which wins because it comes later.
        const Bytes packaged = files().readBytes(kLevelFile);
        const std::string records(packaged.begin() + std::ssize(levelTable({})), packaged.end());
        data.write(kLevelFile, levelTable(201, records + DrawnLevel{8, {"12", "12"}, true}.record()));
    }

    // A failed ASSERT leaves only this helper; the test that called it goes on.
    void enter(int level) {
        waitForScreen(eSceneType::JigsawGame);
        wait(1);
        ASSERT_EQ(player.board()->tag(), level);
    }

    void goOn() {
        waitFor("JigsawGameOver", 2);
        wait(2);
        tap("btn_continue");
    }

    void awaitLock(int level) {
        waitForScreen(eSceneType::JigsawMap);
        wait(0.6);
        EXPECT_FALSE(isShown("btn_paly"));
        EXPECT_EQ(textOf("lockLv"), std::to_string(level));
    }

    void playThrough(int level) {
        enter(level);
        player.solve();
        goOn();
    }

    // From where the hand appears to where it comes to rest.
    void followTheHand() {
        // The hand is looked up twice because it moves between the two readings. A held piece
        // hangs kLift above the finger, so the finger has to end that much below the hand's
        // resting place.
        waitFor("hand.png", 1);
        const Vec2 from = find("hand.png")->worldPosition();
        wait(1.5);
        const Vec2 to = find("hand.png")->worldPosition();
        drag(from, to - Vec2{0, JigsawCell::kLift}, 0.4);
    }

    // Drops the piece on the first place that takes it, other than its home. Returns what it has displaced.
    Ids misplace(int id) {
        const JigsawCell* piece = player.piece(id);
        const JigsawInfo& level = *JigsawGameData::getInstance()->getJigsawInfo();
        const Ids before = onBoard();
        for (int cell = 0; cell < level.across * level.down && !piece->getIsPlace(); ++cell)
            if (const GridPos place{cell % level.across, cell / level.across};
                place != piece->getOriginalPos())
                player.place(id, place);
        Ids displaced;
        // Needs both lists sorted, and so relies on onBoard() giving the ids in ascending order.
        std::ranges::set_difference(before, onBoard(), std::back_inserter(displaced));
        return displaced;
    }
};

TEST_F(JigsawJourney, ANewPlayerLearnsPaysForHintsAndGetsPastTheLockTwice) {
    put("LuckySpin_last_day", 99991231);
    answer("isRewardedAdLoaded", true);
    startAtHome();
    tap("btn_jigsaw");
    waitForScreen(eSceneType::JigsawMap);
    tap("btn_paly");

    enter(1);
    // The three drags must finish the level by themselves, as goOn() waits for the result with no
    // solve() before it.
    for (int piece = 0; piece < 3; ++piece)
        followTheHand();
    goOn();

    enter(2);
    waitFor("label_free.png", 2);
    hint();
    player.solve();
    goOn();

    enter(3);
    waitFor("item", 3);
    hint();
    EXPECT_EQ(stored("jigsaw_tips_item"), 2);
    player.solve();
    goOn();

    enter(4);
    // With the others at home, piece 1 can only land elsewhere by pushing some of them out, and
    // solve() must cope with that.
    for (const int id : {2, 3, 4, 5})
        player.place(id);
    EXPECT_NE(misplace(1), Ids{});
    player.solve();
    goOn();

    // Two items, then the 20 coins won so far and the 30 of a video.
    enter(5);
    hint();
    hint();
    EXPECT_EQ(stored("jigsaw_tips_item"), 0);
    EXPECT_EQ(stored("userCoin"), 20);
    // A hint costs 50 coins and there are 20, so this one places nothing and offers the video
    // instead. Its 30 coins make exactly 50, and the next hint leaves 0.
    hint();
    EXPECT_EQ(onBoard().size(), 2u);
    tap("btn_watch");
    report("onRewardedAdCompleteed");
    waitUntilGone("WatchAdmobLayer", 3);
    hint();
    EXPECT_EQ(onBoard().size(), 3u);
    EXPECT_EQ(stored("userCoin"), 0);
    player.solve();
    goOn();

    playThrough(6);

    enter(7);
    const JigsawCell* last = player.pieces().back();
    EXPECT_GT(last->worldBox().x, screenSize().width) << "it can only be reached by scrolling";
    player.solve();
    goOn();

    enter(8);
    // Swaps the two like halves. The board is full, but as this is a picture it must not count as
    // finished.
    player.place(1, {1, 1});
    player.place(2, {0, 1});
    wait(2);
    EXPECT_EQ(onBoard(), (Ids{1, 2}));
    EXPECT_FALSE(isShown("JigsawGameOver"));
    player.solve();
    goOn();

    awaitLock(9);
    // With the 0.6 s in awaitLock() this stays just short of the lock's 60 s; the next wait
    // crosses it.
    wait(58);
    EXPECT_FALSE(isShown("btn_paly"));
    waitFor("btn_paly", 4);
    tap("btn_paly");
    playThrough(9);

    awaitLock(10);
    // The second lock is opened by a video instead, so the button must come back within a second.
    tap("btn_watch");
    report("onRewardedAdCompleteed");
    waitFor("btn_paly", 1);
    tap("btn_paly");
    enter(10);

    // Each finished level pays 5 coins: the first four made the 20 that were spent in level 5, and
    // levels 5 to 9 make these 25.
    EXPECT_EQ(stored("userCoin"), 25);
    for (const char* lesson : {"jigsaw_toturial_lv1", "jigsaw_toturial_lv2", "jigsaw_toturial_lv3"})
        EXPECT_FALSE(std::get<bool>(get(lesson).value())) << lesson;
    EXPECT_EQ(missing(), Texts{});
}

} // namespace
