/*
 * Solves levels and checks the result screen: the coins it pays, the chapter bar it fills, and
 * where its buttons lead. Record and coins are stored when the level is decided, before any advert
 * or animation, and the result screen only plays them back. That order is what the tests with an
 * early end rely on: they stop the game at chosen moments, start it again and read the store. A
 * level pays 5 coins on top of the fixture's 100.
 */
#include "MapTest.h"
#include "jigsaw/JigsawCell.h"

using namespace engine;

namespace {

class JigsawResult : public MapTest {
protected:
    float chapterBar() const { return find("JigsawGameOver")->find("progress/bar")->width(); }
    // The marks are told apart by tag: place 1 has tag 101.
    bool showsMark(int place) const {
        return find("JigsawGameOver")->find("progress")->getChildByTag(100 + place)->isVisible();
    }
};

TEST_F(JigsawResult, PaysOnceAdvancesTheChapterAndTakesTouchesWhenItsAnimationIsOver) {
    put("JigsawRecordLevel", 5);
    player.open(5);
    player.solve();
    waitFor("JigsawGameOver");
    EXPECT_EQ(stored("JigsawRecordLevel"), 6);
    EXPECT_EQ(stored("userCoin"), 105) << "paid with the record";
    EXPECT_EQ(countEvents("jigsawScene_SM_coinCount_5"), 1);
    EXPECT_FALSE(showsMark(1));

    wait(1.4);
    // Too early: the buttons are not yet taking touches, so this tap must neither leave the screen
    // nor cut the count short.
    tap("btn_continue");
    EXPECT_EQ(textOf("text"), "100") << "the coins are counted in once they have flown";
    wait(4);
    EXPECT_EQ(textOf("text"), "105");
    EXPECT_EQ(countEvents("jigsawScene_SM_coinCount_5"), 1);
    // The full bar is 246 wide in the later test of a chapter's last level, so the first new level
    // of this chapter fills a third.
    EXPECT_EQ(chapterBar(), 82);
    EXPECT_TRUE(showsMark(1));

    const Rect board = find("JigsawGameBoard")->worldBox();
    // The finished board is scaled until its longer side is 300, and centred across the screen.
    EXPECT_NEAR(std::max(board.width, board.height), 300, 0.1);
    EXPECT_NEAR(board.x + board.width / 2, screenSize().width / 2, 0.1);

    tap("btn_continue");
    EXPECT_EQ(currentScreen(), eSceneType::JigsawGame) << "without the loading view";
    EXPECT_EQ(enteredLevel(), 6);
    EXPECT_EQ(missing(), Texts{});
}

// Closed or killed at any moment after its last piece, through the sweep, the advert that may follow and the
// result, a level is found at the next start recorded with its coins, paid once, and the hint bought for it
// stays bought.
TEST_F(JigsawResult, ALevelSolvedIsKeptWithItsCoinsWhenTheGameEndsAtAnyMoment) {
    for (const bool advert : {false, true}) {
        for (const bool killed : {false, true}) {
            for (const double after : {0.0, 0.02, 0.5, 0.98, 1.02, 1.5, 2.5, 3.5, 5.0, 10.0}) {
                SCOPED_TRACE(format("%s %g s after the last piece%s", killed ? "killed" : "closed", after,
                                    advert ? ", an advert before the result" : ""));
                // The store outlives each round, which ends with record 6 and 55 coins, so both
                // are put back first.
                put("JigsawRecordLevel", 5);
                put("userCoin", 100);
                answer("isInterstitialAdLoaded", advert);
                player.open(5);
                // The hint costs 50, hence 100 - 50 + 5 = 55 below. The wait lets its piece land
                // before the next one is taken up.
                tap("tips");
                wait(1.1);
                const int last = player.awayFromHome().at(0);
                // The last piece is carried and released by hand, so that `after` counts from the
                // moment the finger lifts.
                player.pickUp(last);
                const Vec2 home = player.aim(last, player.piece(last)->getOriginalPos());
                move(home);
                up(home);
                wait(after);
                if (killed)
                    restartAfterKill();
                else
                    restart();
                EXPECT_EQ(stored("JigsawRecordLevel"), 6);
                EXPECT_EQ(stored("userCoin"), 55);
                // Long enough for a payment repeated after the start to show up.
                wait(10);
                EXPECT_EQ(stored("userCoin"), 55);
                stop();
            }
        }
    }
}

// A hint that puts in the last piece decides the level as it is bought: a close while the piece is in the air
// finds both the hint and the level paid for.
TEST_F(JigsawResult, ALevelThatAHintFinishesIsKeptWhenTheGameEndsAsThePieceJumps) {
    for (const double after : {0.0, 0.02, 0.25, 0.45, 0.55}) {
        SCOPED_TRACE(format("closed %g s after the last hint", after));
        put("JigsawRecordLevel", 5);
        put("userCoin", 100);
        player.open(5);
        // The level has two pieces; with one placed, the hint bought next puts in the last.
        player.place(player.awayFromHome().at(0));
        const Vec2 button = find("tips")->worldBox().middle();
        // Pressed directly rather than through hint(), so that `after` runs from the release and
        // can fall while the piece is in the air.
        down(button);
        up(button);
        wait(after);
        restart();
        EXPECT_EQ(stored("JigsawRecordLevel"), 6);
        EXPECT_EQ(stored("userCoin"), 55);
        stop();
    }
}

TEST_F(JigsawResult, AfterTheAdvertTheResultCountsInTheCoinsPaidAlready) {
    put("JigsawRecordLevel", 5);
    answer("isInterstitialAdLoaded", true);
    player.open(5);
    player.solve();
    // Paid before the advert has even reported; the result may add nothing later.
    EXPECT_EQ(stored("userCoin"), 105);
    wait(1);
    EXPECT_EQ(countCalls("showInterstitialAd"), 1);
    // The result is held back for as long as the advert has not reported that it closed.
    wait(5);
    EXPECT_FALSE(isShown("JigsawGameOver"));
    report("onInterstitialCloseed");
    waitFor("JigsawGameOver");
    wait(5);
    EXPECT_EQ(textOf("text"), "105");
    EXPECT_EQ(stored("userCoin"), 105);
    EXPECT_EQ(stored("JigsawRecordLevel"), 6);
    EXPECT_EQ(countEvents("jigsawScene_SM_coinCount_5"), 1);
}

TEST_F(JigsawResult, AReplayAndAChaptersLastLevelPayButLeaveTheBar) {
    // Level 5 is a replay and leaves the record alone; level 8 raises it to 9. Both pay: 100 + 5 +
    // 5 = 110.
    put("JigsawRecordLevel", 8);
    for (const int number : {5, 8}) {
        player.open(number);
        solve();
        EXPECT_EQ(chapterBar(), 246) << number;
    }
    EXPECT_EQ(stored("userCoin"), 110);
    EXPECT_EQ(stored("JigsawRecordLevel"), 9);
}

TEST_F(JigsawResult, ALevelLostFromTheTableIsSteppedOverAndTheLastOneLeadsToTheMap) {
    // Level 6 is absent. Continuing after 5 therefore leads to the map, whose play button goes on
    // with 7; from 7 the next level opens directly, and after 8 there is none left, so the map
    // returns.
    data.write(kLevelFile, levelTable({{5, {"12"}}, {7, {"12"}}, {8, {"12"}}}));
    openMap(5, 20);
    const auto finish = [this](int number) {
        EXPECT_EQ(enteredLevel(), number);
        solve();
        tap("btn_continue");
    };
    tap("btn_paly");
    finish(5);
    waitForScreen(eSceneType::JigsawMap);
    tap("btn_paly");
    finish(7);
    finish(8);
    waitForScreen(eSceneType::JigsawMap);
    EXPECT_NO_THROW(level(8));
}

TEST_F(JigsawResult, SharesAndLeadsBackToTheMapReportingTheTutorial) {
    player.open(1);
    wait(1.5);
    // The guide allows one piece at a time, so it is skipped before the bot solves the level in
    // its own order.
    tap("lan_skip.png");
    wait(0.5);
    solve();
    forget();
    tap("btn_share");
    EXPECT_EQ(countCalls("doShareText"), 1);
    tap("btn_back");
    // Each button reports its click, the click with the level, and a third event that belongs to
    // the tutorial of level 1.
    EXPECT_EQ(events(), (Texts{"jigsawScene_SM__shareBtn_click", "jigsawScene_SM__shareBtn_level_1",
                               "jigsaw_novice_level1_SM_share", "jigsawScene_SM__backBtn_click",
                               "jigsawScene_SM__backBtn_level_1", "jigsaw_novice_level1_SM_back"}));
    waitForScreen(eSceneType::JigsawMap);
}

} // namespace
