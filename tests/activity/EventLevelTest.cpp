// Event levels as they are played: the bar, the flights, and the dialogs before and after.
#include "../game/BoardTest.h"

#include "activity/play/TopTargetNode.h"
#include "engine/widgets/LoadingBar.h"
#include "game/pieces/Grid.h"

using namespace engine;

namespace {

constexpr int kRuby = 11;
constexpr int kIce = 71;
constexpr int kBubble = 81;

struct EventLevel : BoardTest {
    EventLevel() {
        answer("getRemoteStringValue:event_online", std::string("1-1-1-240301-240401"));
        // The daily spin counts as taken, so the wheel does not open ahead of the event's dialogs.
        put("LuckySpin_last_day", 99991231);
    }

    // In the place of one level of the first set, which keeps the others.
    void start(ActivityConfigInfo level, int number, const Rows& rows, const Kinds& sequence) {
        // A second start in the same test goes on from the running game.
        if (!isRunning())
            startAtHome();
        level.level = static_cast<std::int16_t>(number);
        startEventLevel(level, rows, sequence);
    }

    void winLevel(int number) {
        // A single scores ten points, so the first piece reaches the goal.
        start(scoreLevel(10), number, {}, Kinds(3, kind::single));
        play(0, 0, 0);
        waitForResult();
    }

    // With 10 points.
    void loseLevel(int number) {
        // After the single the chequered board has no free square of two by two, so neither piece
        // left can be placed and the level is lost.
        start(scoreLevel(500), number, chequered(), {kind::single, kind::square2, kind::square2});
        play(0, 0, 1);
        waitForResult();
    }

    void waitForResult() {
        waitFor("ActivityOverDialog");
        wait(2);
    }

    void enterFromMap() {
        openScreen(eSceneType::EventMap);
        wait(2);
        tap("btn_play");
        waitForScreen(eSceneType::Game);
    }

    void dropBomb(int row, int col) {
        tap(find("BombPowerBtn"));
        wait(0.6);
        // A piece floats above the finger that drags it, hence the 250 units between the touch and
        // the cell. The waits let the bomb come up and follow before it is let go.
        const Vec2 target = pointOfCell(row, col) - Vec2(0, 250);
        down(piece(1).worldPosition());
        wait(0.1);
        move(target);
        wait(0.5);
        up(target);
    }

    // Of the topmost strip, from the left: the count, or "done".
    Texts goals() const {
        Texts shown;
        // An empty string stands for a goal that shows neither its count nor its finish.
        for (const Node* goal : find<TopTargetNode>()->children())
            if (const Node* count = goal->find("num"))
                shown.push_back(goal->find("finish")->isVisible() ? "done"
                                : count->isVisible()              ? count->shownText()
                                                                  : "");
        return shown;
    }

    float barPercent() const { return find<LoadingBar>("pro_bar")->percent(); }
    int currentLevel() const { return std::get<int>(get("activity_level_id").value()); }
};

TEST_F(EventLevel, EachKindOfItemIsCountedWhenItArrives) {
    // Rows are written from the top, the last being row 0. The two-high piece fills (0, 9) and
    // completes that row; its upper square stays in row 1.
    start(collectLevel({kRuby, gridtype::mail, kBubble}, 3), 3, {"#MOOOO###"}, Kinds(3, kind::upright2));
    // The piece may carry a ruby itself, which is collected with the row only from the square in
    // row 0.
    const int rubies = 3 - (piece(0).getEventsTargetId() == kRuby &&
                            piece(0).squares()[piece(0).getEventsTargetPos()].row == 0);
    play(0, 0, 9);
    // The items are still in flight here, and the counts go down as they arrive.
    EXPECT_EQ(goals(), (Texts{"3", "3", "3"}));
    wait(1.6);
    EXPECT_EQ(goals(), (Texts{std::to_string(rubies), "2", "done"}));
    EXPECT_EQ(board().getGrid(1, 0)->position(), GameBoard::getPositionByRowCol(0, 1))
        << "the mail box has settled";

    // The row gives one milk, as the big box takes one hit, and seven ice: 9 becomes 8 and 2.
    // Eight items play notes 1 to 6, then 1 and 2.
    start(collectLevel({gridtype::milk, kIce}, 9), 3, {"bb", "Bb1111111"}, Kinds(3, kind::single));
    play(0, 0, 9);
    wait(2);
    EXPECT_EQ(goals(), (Texts{"8", "2"}));
    EXPECT_EQ(countSounds("collect_1.mp3"), 2) << "the notes start again with the seventh item";
    EXPECT_EQ(countSounds("collect_6.mp3"), 1);
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(EventLevel, AScoreLevelLeadsThroughTheCelebrationAndAnAdToTheNext) {
    answer("isInterstitialAdLoaded", true);
    start(scoreLevel(100), 3, {"#######"}, {kind::flat2, kind::single, kind::single});
    play(0, 0, 7);
    wait(1);
    EXPECT_FLOAT_EQ(barPercent(), 20);
    // The two squares gave 20; the single adds 10 and the full row 100.
    play(1, 0, 9);
    EXPECT_EQ(countEvents("activity_level_success"), 1);

    waitFor("ActivityFinishDialog");
    EXPECT_EQ(find("cursor")->find("num")->shownText(), "100") << "not the 130 that were scored";
    back();
    waitUntil([&] { return countCalls("showInterstitialAd") == 1; });
    wait(1);
    // The result waits until the ad is reported closed.
    EXPECT_FALSE(isShown("ActivityOverDialog"));
    report("onInterstitialCloseed");
    waitForResult();
    EXPECT_EQ(goals(), Texts{"done"});
    EXPECT_EQ(textOf("label"), "4");

    tap("btn_play");
    wait(4);
    EXPECT_EQ(currentLevel(), 4);
    EXPECT_FALSE(isShown("ActivityFinishDialog"));
    EXPECT_EQ(goals().size(), 1u);
    EXPECT_TRUE(player.step());
    tap(find("BombPowerBtn"));
    EXPECT_TRUE(isShown("BombPower")) << "the powers work again";
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(EventLevel, AWonLevelCannotBeLeftOrRestartedWhileItsLastItemFlies) {
    start(collectLevel({kRuby}, 2), 3, {"aa#######"}, Kinds(3, kind::single));
    play(0, 0, 9);
    // The move has already won the level while the rubies fly, so neither the pause nor the way
    // out may open.
    tap("btn_pause");
    tap("btn_events");
    EXPECT_FALSE(isShown("GamePauseLayer"));
    waitForResult();
    EXPECT_EQ(goals(), Texts{"done"});
    EXPECT_EQ(countEvents("activity_level_success"), 1);
    EXPECT_EQ(currentLevel(), 4);
}

TEST_F(EventLevel, ALevelThatIsWonBehindThePauseDialogIsNotRestarted) {
    start(collectLevel({kRuby}, 1), 3, {"", "#a#"}, Kinds(3, kind::single));
    dropBomb(1, 1);
    // The pause opens before the blast has brought the ruby in, so the win falls behind the dialog
    // and its restart must come to nothing.
    tap("btn_pause");
    for (const char* button : {"img/common/btn_icon_restart.png", "img/common/btn_icon_yes.png"}) {
        wait(0.3);
        tap(button);
    }
    ASSERT_FALSE(isShown("ReplayLayer"));
    waitForResult();
    EXPECT_EQ(textOf("label"), "4");
}

TEST_F(EventLevel, ALevelWithNothingToScoreIsWonByItsFirstMove) {
    start(scoreLevel(0), 3, {}, Kinds(3, kind::single));
    play(0, 0, 0);
    waitFor("ActivityFinishDialog");
}

TEST_F(EventLevel, ABombCountsItsOwnPointsOnTheBarAndTowardTheWin) {
    // Counting the move's 140 points again would win at once.
    start(scoreLevel(200), 3, {"###", "", "", "", "", "", "", "", "", "########"},
          {kind::square2, kind::flat3, kind::single});
    // The square gives 40 and its row 100. The bomb at (8, 1) reaches the three blocks above it
    // for 30 more: 170 of 200 is 85 percent. The flat piece of three then brings the 30 still
    // wanted.
    play(0, 0, 8);
    dropBomb(8, 1);
    wait(4);
    EXPECT_FLOAT_EQ(barPercent(), 85);
    EXPECT_EQ(player.state(), bot::State::Playing);
    play(1, 5, 0);
    waitFor("ActivityFinishDialog");
}

TEST_F(EventLevel, PrizeLevelsAndTheLastLeadToTheMap) {
    // After these levels the result offers the map instead of the next number.
    for (const int level : {6, 12, 80}) {
        SCOPED_TRACE(level);
        winLevel(level);
        EXPECT_TRUE(isShown("goto"));
        EXPECT_FALSE(isShown("label"));
        tap("btn_play");
        EXPECT_TRUE(GameData::getInstance()->getEventsWinning());
        waitForScreen(eSceneType::EventMap);
    }
    loseLevel(80);
    tap("btn_replay");
    waitForScreen(eSceneType::EventMap);
}

TEST_F(EventLevel, AGapInTheSetLeadsToTheMap) {
    std::string levels;
    // Level 1 is followed by no level 2, so there is nothing to go straight on to.
    for (const std::int16_t level : {1, 3})
        std::ranges::copy(ActivityConfigInfo{.level = level}.record(), std::back_inserter(levels));
    data.write("activity/event_1.bin", levels);
    startAtHome();
    enterFromMap();
    wait(3);
    ASSERT_TRUE(player.step());
    waitForResult();
    tap("btn_play");
    waitForScreen(eSceneType::EventMap);
}

TEST_F(EventLevel, TheNumberStandsLeftOfTheWordInArabic) {
    answer("getCurrentLanguage", std::string("ar"));
    winLevel(10);
    EXPECT_NEAR(find("level")->box().x - find("label")->box().right(), 20, 0.01);
}

TEST_F(EventLevel, ALostLevelStartsAfreshByReplayAndFromTheMap) {
    loseLevel(3);
    EXPECT_TRUE(isShown("miss"));
    EXPECT_EQ(countEvents("activity_level_fail"), 1);
    tap("btn_replay");
    EXPECT_EQ(rows(), chequered());
    EXPECT_EQ(barPercent(), 0);
    waitFor("lan_event_goal.png");

    // The same loss again, left by way of the map this time: the file's board and pieces come
    // back, not the lost position.
    play(0, 0, 1);
    waitForResult();
    enterFromMap();
    EXPECT_EQ(rows(), chequered());
    EXPECT_EQ(kinds(), (Kinds{kind::single, kind::square2, kind::square2}));
    EXPECT_EQ(barPercent(), 0);
}

TEST_F(EventLevel, ALevelIsResumedAfterAKillWithoutItsIntro) {
    start(collectLevel({gridtype::mail, kIce}, 2), 3, {"M112#####"},
          {kind::single, kind::flat2, kind::flat3});
    play(0, 0, 9);
    restartAfterKill();
    enterFromMap();
    // The full row took a letter and both single layers of ice. The mail box stays, the thawed
    // blocks remain as plain ones, and the double ice is down to one layer.
    EXPECT_EQ(goals(), (Texts{"1", "done"}));
    EXPECT_EQ(rows(), Rows{"M##1"});
    EXPECT_EQ(kinds(), (Kinds{kind::none, kind::flat2, kind::flat3}));
    wait(1.5);
    EXPECT_FALSE(isShown("lan_event_goal.png"));

    tap("btn_events");
    EXPECT_TRUE(isShown("TipsDialog")) << "there is something to lose";
}

TEST_F(EventLevel, AGoalStaysReachedHoweverMuchMoreIsCollected) {
    // Each move gives nine letters, so the fifteenth passes what a byte can count.
    start(collectLevel({gridtype::mail, kIce}, 1), 3, {"1", "MMMMMMMMM"}, Kinds(30, kind::single));
    // Fifteen moves bring 135 letters, past 127. Fifteen is a multiple of three, so the next loop
    // starts again with the first of three fresh pieces; its ninth single completes the row with
    // the ice.
    for (int move = 0; move < 15; ++move)
        ASSERT_TRUE(play(move % 3, 0, 9));
    for (int col = 1; col < kBoardSide; ++col)
        ASSERT_TRUE(play((col - 1) % 3, 1, col));
    waitFor("ActivityFinishDialog");
}

TEST_F(EventLevel, TheIntroTakesTouchesAndLeavesWithTheScreen) {
    startAtHome();
    enterFromMap();
    waitFor("lan_event_goal.png");
    // The intro swallows the tap, so no exit is counted.
    tap("btn_events");
    waitUntilGone("lan_event_goal.png");
    EXPECT_EQ(countEvents("game_back_activity"), 0);

    enterFromMap();
    waitUntil([&] { return countSounds("game_start.mp3") == 2; });
    // Leaving in the middle of the intro has to take its strip of goals along.
    openScreen(eSceneType::Home);
    EXPECT_FALSE(isShown("TopTargetNode"));

    enterFromMap();
    wait(3);
    tap("btn_events");
    waitForScreen(eSceneType::EventMap);
    EXPECT_EQ(countEvents("game_back_activity"), 1);
}

TEST_F(EventLevel, TheAnnouncementLeadsToTheMapAlsoWithABrokenPicture) {
    startAtHome();
    waitFor("ActivityEnterDialog");
    wait(0.5);
    EXPECT_TRUE(isShown("tip_img"));
    EXPECT_EQ(textOf("txt_time"), "26d 11h");
    tap("btn_close");
    EXPECT_FALSE(isShown("ActivityEnterDialog"));

    data.write("activity/pop_img1.png", "no picture");
    // A day on, since the announcement shows once a day.
    skip(24 * 60 * 60);
    // The next day's free spin, taken already, would otherwise open the wheel first.
    put("LuckySpin_last_day", 20240306);
    restart();
    waitFor("ActivityEnterDialog");
    wait(0.5);
    EXPECT_FALSE(isShown("tip_img"));
    tap("btn_play");
    waitForScreen(eSceneType::EventMap);
    for (const char* event : {"activity_level_tips_close", "activity_level_tips_play"})
        EXPECT_EQ(countEvents(event), 1) << event;
}

} // namespace
