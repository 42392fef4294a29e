// Starting a game, its score bar and its ads.
#include "ScreenTest.h"

#include "challenge/ChallengeOverLayer.h"
#include "challenge/DailyChallengeMgr.h"
#include "game/GameLayer.h"
#include "game/GameTopNode.h"

using namespace engine;

namespace {

struct GameScreen : ScreenTest {
    // The left number, then the right.
    Texts numbers() const {
        // Only direct children with text count, so the order of the bar's children decides which
        // number comes first.
        Texts shown;
        for (const Node* label : find<GameTopNode>()->children())
            if (!label->shownText().empty())
                shown.push_back(label->shownText());
        return shown;
    }
};

TEST_F(GameScreen, EachShapeOfScreenHasItsLayoutAndAnInterruptedEntryEndsInIt) {
    const struct {
        int height;
        float topBar, tray;
    } bands[] = {{1560, 744, -521}, {1440, 720, -487}, {1280, 707, -449}};
    for (const auto& band : bands) {
        // The size has to be set before the game starts, and the stop at the end of the round lets
        // the next size begin with a fresh screen.
        setScreenSize(720, band.height);
        startClassic({"#"}, lastMove());
        notifications().post(notice::replay);
        wait(0.6);
        // The second replay arrives 0.6 seconds after the first and cuts into its entry. The bar
        // and the tray must still end at their resting heights, not at an offset from where they
        // were caught.
        notifications().post(notice::replay);
        wait(1.2);
        EXPECT_FLOAT_EQ(find<GameTopNode>()->y(), band.topBar) << band.height;
        EXPECT_FLOAT_EQ(tray().y(), band.tray) << band.height;
        stop();
    }
}

TEST_F(GameScreen, TheSaveOfAnEarlierVersionIsTakenOnce) {
    put("gameInfo", "9000;1,0,1;0&1,2&1,8&1");
    resumeClassic();
    EXPECT_EQ(rows(), Rows{"#.#"});
    EXPECT_EQ(numbers(), (Texts{"9000", "9000"}));

    stop();
    // The old string still stands for 9000 points, so reading it a second time would show up as a
    // score other than 500.
    startClassic({"##"}, lastMove(), 500);
    EXPECT_EQ(score(), 500);
}

TEST_F(GameScreen, AGameLeftAtTheReviveOfferIsDroppedButItsRecordCounts) {
    put("bestScoreNum", 1000);
    loseClassicGame(4200);
    waitFor("ReviveDialog");
    kill();

    resumeClassic();
    EXPECT_EQ(rows(), Rows{});
    // In a classic game the left number is the best and the right one the current score. The 4210
    // are the 4200 points given plus 10 from the losing move.
    EXPECT_EQ(numbers(), (Texts{"4210", "0"}));
    EXPECT_EQ(stored("bestScoreNum"), 4210);
}

TEST_F(GameScreen, ALostChallengeLeavesTheClassicGameAlone) {
    // The classic save is written first, so that anything the challenge wrote over it would show
    // when the game is resumed.
    data.write(savefile::classicGame, classicSave({"###"}, lastMove(), 4210));
    startChallenge(chequered(), lastMove());
    lose();
    ASSERT_TRUE(isOver());

    resumeClassic();
    EXPECT_EQ(rows(), Rows{"###"});
    EXPECT_EQ(score(), 4210);
}

TEST_F(GameScreen, AChallengeThatIsStartedOverSetsNoClassicRecord) {
    put("bestScoreNum", 300);
    startChallenge({"#"}, lastMove());
    // 2000 points would beat the record of 300 if the restart counted them for the classic game.
    addPoints(2000);
    notifications().post(notice::replay);
    EXPECT_EQ(stored("bestScoreNum"), 300);
}

// Every deal that fits nowhere starts the level again, and so reports its start again.
TEST_F(GameScreen, ALevelWithNoRoomAtAllEndsAsLost) {
    // All 100 cells are taken, so a square of two by two has no room and no clear can make any.
    startEventLevel(scoreLevel(5000), Rows(10, "##########"), {kind::square2});
    EXPECT_TRUE(isOver());
    notifications().post(notice::replay);
    // The count is taken after the replay too, so it spans both runs, while the restart itself is
    // reported once.
    EXPECT_EQ(countEvents("activity_level_start"), 20);
    EXPECT_EQ(countEvents("activity_level_restart"), 1);
}

TEST_F(GameScreen, AdsAreRequestedInTurnAndTheFullScreenOneWhenTheBoardFills) {
    const auto requests = [this] {
        return std::vector{countCalls("loadBannerAd"), countCalls("loadRewardedAd"),
                           countCalls("loadInterstitialAd")};
    };
    startClassic(chequered(), Kinds(3, kind::single));
    // The waits add up: the banner has been requested by second 4 and the rewarded ad by second 9,
    // not both at once.
    wait(4);
    EXPECT_EQ(requests(), (std::vector{1, 0, 0}));
    wait(5);
    EXPECT_EQ(requests(), (std::vector{1, 1, 0}));
    play(0, 0, 1);
    play(1, 2, 1);
    notifications().post(notice::replay);
    wait(16);
    // The first two counts still stand at 1, so neither the replay nor the 16 seconds after it
    // request those ads again.
    EXPECT_EQ(requests(), (std::vector{1, 1, 1}));
}

TEST_F(GameScreen, NoAdIsRequestedBeforeTheTutorialEnds) {
    startThroughSplash();
    // Twelve seconds are more than the nine in which a running game requests both ads, so the zero
    // is due to the tutorial and not to a short wait.
    wait(12);
    EXPECT_EQ(countCalls("loadBannerAd") + countCalls("loadRewardedAd"), 0);
    player.playTutorial();
    wait(5.1);
    EXPECT_EQ(countCalls("loadBannerAd"), 1);
}

TEST_F(GameScreen, TheScoreCountsUpTakesTheBestAlongAndCelebratesOnce) {
    put("bestScoreNum", 500);
    startClassic({"#"}, lastMove(), 439);
    addPoints(61);
    EXPECT_EQ(score(), 500);
    frames(11);
    // The score is 500 at once, but the bar is still on its way from 439: after 11 frames it has
    // covered about 21 of the 61 points.
    EXPECT_NEAR(find<GameTopNode>()->getCurScoreNum(), 460, 2);
    wait(0.4);
    EXPECT_EQ(numbers(), (Texts{"500", "500"}));
    EXPECT_FALSE(isShown("lan_new_best.png")) << "to equal the best is no record";

    addPoints(10);
    // These points come while the bar still counts up for the 10 before them. The total passes the
    // best at 510 and grows to 1110, yet the picture may appear only once.
    addPoints(600);
    wait(1.1);
    EXPECT_EQ(numbers(), (Texts{"1110", "1110"}));
    EXPECT_EQ(findAll("lan_new_best.png").size(), 1u);
    // The bar takes the best along to 1110, but the stored record stays at 500 while the game goes
    // on.
    EXPECT_EQ(stored("bestScoreNum"), 500);
    waitUntilGone("lan_new_best.png");
}

TEST_F(GameScreen, MilestonesAndFirstGamesAreReportedOnce) {
    resumeClassic();
    addPoints(950);
    // The score goes from 950 to 2150, so a single addition passes two milestones and has to
    // report both, in rising order.
    addPoints(1200);
    EXPECT_EQ(events(), (Texts{"game_start", "game_first_play", "gamepoint_1000", "first_point_1000",
                               "gamepoint_2000"}));
    addPoints(18350);
    EXPECT_EQ(countEvents("point10000"), 1);
    forget();
    // The score goes from 20500 to 80500. Milestones lie 5000 apart here and end at 50000, so the
    // last 30000 points report nothing.
    addPoints(60000);
    EXPECT_EQ(events(), (Texts{"gamepoint_25000", "gamepoint_30000", "gamepoint_35000", "gamepoint_40000",
                               "gamepoint_45000", "gamepoint_50000"}));

    for (const int expected : {1, 0}) {
        notifications().post(notice::replay);
        // Forgetting after the replay shows that the event comes with the first points of the
        // second game, not with its start. The third game no longer reports it.
        forget();
        addPoints(10);
        EXPECT_EQ(countEvents("game_second_play"), expected);
    }
}

TEST_F(GameScreen, AChallengeIsWonAtItsTargetAndCannotBeLeftBeforeThatIsRecorded) {
    startChallenge({"#"}, Kinds(3, kind::single), 20);
    EXPECT_EQ(numbers(), (Texts{"20", "0"}));
    // One square is worth 10 points, so the first move stands at 10 of 20 and the second reaches
    // the target exactly.
    play(0, 5, 5);
    EXPECT_FALSE(isOver());
    play(1, 7, 7);
    EXPECT_TRUE(isOver());

    // The button would open the question about leaving, but the game is over and its result not
    // yet recorded, so it must do nothing.
    click("btn_Challenge");
    EXPECT_FALSE(isShown("TipsDialog"));
    waitUntilGone("GameLayer", 4);
    EXPECT_EQ(DailyChallengeMgr::getInstance()->getChallengeState(kDay), DailyChallengeMgr::kFinished);
    EXPECT_TRUE(GameData::getInstance()->getChallengeWinning());
    EXPECT_EQ(countEvents("challenge_success"), 1);
}

// A bomb scores without a move, and it takes a move to end the game.
TEST_F(GameScreen, TheCalendarButtonWorksWhileAChallengeGoesOnBeyondItsTarget) {
    startChallenge({"#"}, Kinds(3, kind::single), 20);
    addPoints(20);
    click("btn_Challenge");
    EXPECT_TRUE(isShown("TipsDialog"));
}

TEST_F(GameScreen, ADayWithoutATargetIsNeverWon) {
    // Any score reaches a target of 0, so zero has to mean that there is no target. The share of
    // it that was reached then reads 0 instead of coming from a division by zero.
    startChallenge(chequered(), lastMove(), 0);
    lose();
    wait(4.1);
    EXPECT_EQ(countEvents("challenge_fail"), 1);
    EXPECT_FALSE(GameData::getInstance()->getChallengeWinning());
    EXPECT_EQ(find<ChallengeOverLayer>()->getPercent(), 0);
}

TEST_F(GameScreen, PauseAndTheBackKeyWorkOnlyWhileTheGameRuns) {
    startClassic(chequered(), lastMove());
    click("btn_pause");
    EXPECT_TRUE(isShown("GamePauseLayer"));
    back();
    EXPECT_FALSE(isShown("GamePauseLayer") || isShown("QuitLayer"));
    // The first press only closed the pause dialog. With no dialog open the key brings up the quit
    // question, and a third press closes that.
    back();
    EXPECT_TRUE(isShown("QuitLayer"));
    back();

    lose();
    click("btn_pause");
    back();
    EXPECT_FALSE(isShown("GamePauseLayer") || isShown("QuitLayer"));
}

} // namespace
