// From the last move of a classic game through the revive offer to the game-over dialog.
#include "ScreenTest.h"

#include "app/GameShopData.h"
#include "app/LayerMgr.h"
#include "app/StoreKeys.h"
#include "game/GameLayerData.h"
#include "game/powers/RetatePowerBtn.h"

#include <ranges>

using namespace engine;

namespace {

// The scores given to the losing helpers are those before the last move, which adds 10: 700 ends
// as 710, and 2280 as 2290.
struct EndOfGame : ScreenTest {
    // With both revives spent, there is no offer on the way.
    void reachResult(int scoreBefore) {
        put("use_revive_times", 2);
        loseClassicGame(scoreBefore);
        waitFor("lan_gameover.png");
    }

    // Each square on the screen, on the board, in the tray or in flight: where it is, and how bright.
    Texts squares() const {
        const std::vector<drive::NodeInfo> nodes = tree();
        Texts found;
        // The tree comes as a flat list with depths, so the node right after a "Grid" and one
        // level deeper is its first child, whose opacity tells how bright the square is. The loop
        // stops one short of the end because it looks ahead, and writing `i + 1` keeps an empty
        // list from wrapping round.
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
            if (nodes[i].className == "Grid" && nodes[i + 1].depth == nodes[i].depth + 1)
                found.push_back(format("%.0f,%.0f %d", nodes[i].box.x, nodes[i].box.y, nodes[i + 1].opacity));
        return found;
    }

    Rect boardBox() const {
        for (const drive::NodeInfo& node : tree())
            if (node.className == "GameBoard")
                return node.box;
        throw drive::Refusal("no board");
    }

    // The blocks of the classic game on the disk.
    int savedBlocks() const {
        // The save starts with one byte for each cell, and zero means empty. It has to exist and
        // hold at least the whole board.
        const std::string save = data.read(savefile::classicGame);
        return static_cast<int>(
            std::count_if(save.begin(), save.begin() + kBoardCells, [](char c) { return c; }));
    }

    void payForAnyScore(int coins) {
        // A single band from 0 to 99999 pays the same for any score that these tests reach. It has
        // to be written before the game loads its rewards.
        data.write(
            "db/rewardcoin.json",
            format(R"({"rewardcoin": [{"Lowestscore": 0, "Highestscore": 99999, "reward": %d}]})", coins));
    }
};

TEST_F(EndOfGame, ARevivedGameOutlivesAKill) {
    loseClassicGame(700);
    takeRevive();
    frames();
    EXPECT_EQ(eventsLike("relive"), (Texts{"relive_show_0", "relive_yes_0", "relive_success_0"}));
    EXPECT_FALSE(isShown("ReviveDialog"));
    const Rows cleared = rows();
    // A kill gives the game no chance to save on its way out, so what comes back must have been
    // written at the revive itself.
    kill();

    resumeClassic();
    EXPECT_EQ(rows(), cleared);
    EXPECT_EQ(score(), 710);
    EXPECT_EQ(stored("use_revive_times"), 1);
    EXPECT_EQ(stored("all_revive_times"), 1);
}

// The report grants the revive and saves it; the result shows it half a second later, as the offer closes.
// Until then the board, the tray and the power buttons stay as the lost game left them, and take no touch.
TEST_F(EndOfGame, AReviveIsSavedWithTheReportAndShownWithTheResult) {
    // With turns in stock, a tap on the power that does nothing is due to the wait and not to an
    // empty stock.
    put("rotate_num", 2);
    answer("isRewardedAdLoaded", true);
    loseClassicGame(700);
    waitFor("ReviveDialog");
    wait(0.3);
    click(kReviveButton);
    const Texts lost = squares();
    const Rect area = boardBox();
    const Screenshot before = screenshot();
    // The 50 blocks of the chequered board and the single of the last move.
    ASSERT_EQ(savedBlocks(), 51);
    forget();

    report("onRewardedAdCompleteed");
    frames();
    EXPECT_EQ(stored("use_revive_times"), 1);
    // The disk is ahead of the screen at this point: 6 blocks are saved while all 51 are still
    // drawn, as the checks below confirm.
    EXPECT_EQ(savedBlocks(), 51 - 45);
    // A piece let go over the board, and the rotate power tapped, before the result.
    const Vec2 target = pointOfCell(4, 4) - TouchBoard::liftOffset(piece(1));
    down(piece(1).worldPosition());
    move(target);
    up(target);
    wait(0.2);
    tap(find<RetatePowerBtn>()->worldPosition());
    EXPECT_EQ(squares(), lost);
    EXPECT_LT(screenshot().difference(before, area), 0.001);
    // A piece picked up, a drop or a button that reacted would each be heard, so silence shows
    // that the touches were refused.
    EXPECT_EQ(sounds(), Texts{});

    waitUntil([] { return !LayerMgr::getInstance()->has(); }, 0.2);
    wait(0.25);
    // Shortly after the offer has gone the blocks are on their way, with one sound for all of
    // them.
    EXPECT_EQ(countSounds("clear.mp3"), 1);
    EXPECT_GT(screenshot().difference(before, area), 0.1);
    // Of the 51 grey squares on the board, 6 stay and the others are in flight; the tray's two pieces fit.
    const Texts revived = squares();
    // Cuts the brightness off, so "120,340 90" and "120,340 255" count as the same place. The
    // squares light up with the revive, and whole entries would not match.
    const auto place = [](const std::string& square) { return square.substr(0, square.find(' ')); };
    const auto inPlace = [&](const std::string& square) {
        return std::ranges::count(lost | std::views::transform(place), place(square)) > 0;
    };
    // Squares in flight still exist, so the number is unchanged. In their old places are the 6
    // that stay and the two pieces of four squares in the tray.
    EXPECT_EQ(revived.size(), lost.size());
    EXPECT_EQ(std::ranges::count_if(revived, inPlace), 6 + 2 * 4);
    EXPECT_TRUE(
        std::ranges::all_of(revived, [](const std::string& square) { return square.ends_with(" 255"); }));
    tap(find<RetatePowerBtn>()->worldPosition());
    EXPECT_EQ(countSounds("click.mp3"), 1);
    wait(1);
    EXPECT_EQ(std::ranges::count(rows() | std::views::join, '#'), 51 - 45);
    EXPECT_EQ(kinds(), (Kinds{kind::none, kind::square2, kind::square2}));
}

TEST_F(EndOfGame, AReviveThatMakesNoRoomEndsTheGameAgain) {
    answer("isRewardedAdLoaded", true);
    Rows crowded(10, "##########");
    // Each row gets two gaps five columns apart, so no line is full at the start and there is no
    // room for a three by three square. The rows are listed from the top, so the last one, with
    // gaps in columns 4 and 9, is row 0, and the single goes into its column 9.
    for (int i = 0; i < 10; ++i)
        crowded[i][i] = crowded[i][(i + 5) % 10] = '.';
    int withoutRoom = 0;
    for (int game = 0; game < 6; ++game) {
        // Put back for each game; after two revives there would be no further offer.
        put("use_revive_times", 0);
        // Another seed takes other blocks away, so some of the six games leave room for a square
        // and others do not.
        setSeed(game + 1);
        startClassic(crowded, {kind::single, kind::square3, kind::square3});
        play(0, 0, 9);
        waitFor("ReviveDialog");
        wait(0.3);
        click(kReviveButton);
        report("onRewardedAdCompleteed");
        wait(1);
        // Whether the game is over again must be the opposite of whether a piece still has a
        // place.
        EXPECT_NE(isOver(), board().testHasLoactionToPlayCells(true));
        withoutRoom += isOver();
        stop();
    }
    // Makes sure that the case in the test's name came up at all; otherwise the loop could pass
    // without it.
    EXPECT_GT(withoutRoom, 0);
}

TEST_F(EndOfGame, WithoutAVideoTheOfferStaysUntilItCanBeSkipped) {
    answer("getRewardedAdErrCode", 2);
    // 130 seconds are two full minutes, which is the 2 in the duration event.
    put("cur_game_used_time", 130);
    loseClassicGame(700);
    waitFor("ReviveDialog");
    wait(0.3);
    EXPECT_EQ(countEvents("first_over_score"), 1);
    click(kReviveButton);
    // The second click comes while the message of the first is still up, and must not add another.
    click(kReviveButton);
    EXPECT_EQ(toasts().size(), 1u);
    wait(2.5);
    // Not quite three seconds after the offer appeared, neither skip nor the back key closes it.
    // One second later the skip is accepted.
    click(kSkipButton);
    back();
    ASSERT_TRUE(isShown("ReviveDialog"));

    wait(1);
    click(kSkipButton);
    waitFor("NewGameOverLayer", 1.1);
    EXPECT_EQ(eventsLike("relive"), (Texts{"relive_show_0", "relive_show_no_ad_0",
                                           "relive_watch_conectless_0", "relive_ignore_0"}));
    EXPECT_EQ(eventsLike("duration"), Texts{"duration_m_2"});
    EXPECT_EQ(stored("bestScoreNum"), 710);
    EXPECT_EQ(stored("playTimes"), 1);
}

TEST_F(EndOfGame, AClockPutBackDuringAGameTakesNoTimeOffIt) {
    put("cur_game_used_time", 130);
    put("use_revive_times", 2);
    startClassic(chequered(), lastMove(), 700);
    // The clock goes back an hour in the middle of the game. The time played before it stays at
    // 130 seconds, so the event is the same as with a steady clock.
    skip(-3600);
    lose();
    waitFor("lan_gameover.png");
    EXPECT_EQ(eventsLike("duration"), Texts{"duration_m_2"});
}

TEST_F(EndOfGame, AVideoThatFailsBringsTheOfferBackAndOneBrokenOffEndsTheGame) {
    answer("isRewardedAdLoaded", true);
    loseClassicGame(700);
    waitFor("ReviveDialog");
    wait(0.3);
    click(kReviveButton);
    EXPECT_FALSE(isShown("ReviveDialog"));
    // A failed showing is not the player's doing, so the offer returns with a message and can be
    // taken again. A video that the player breaks off leads to the result instead.
    report("onRewardAdsFailShow");
    waitFor("ReviveDialog", 1);
    EXPECT_EQ(toasts().size(), 1u);

    click(kReviveButton);
    EXPECT_EQ(countCalls("showRewardedAd"), 2);
    report("onRewardedAdCanceled");
    waitFor("NewGameOverLayer", 2);
    EXPECT_EQ(countEvents("relive_reward_cancel_0"), 1);
}

TEST_F(EndOfGame, AVideoThatNeverComesBringsTheOfferBack) {
    loseClassicGame(700);
    waitFor("ReviveDialog");
    wait(0.3);
    bool ready = true;
    // Says yes to the first question and no from then on: the click finds a video, but nothing is
    // reported afterwards. The game has to give up waiting by itself and bring the offer back.
    javaPart().define("isRewardedAdLoaded", [&](const JavaCall&) { return std::exchange(ready, false); });
    click(kReviveButton);
    EXPECT_FALSE(isShown("ReviveDialog"));
    waitFor("ReviveDialog", 6);
    answer("isRewardedAdLoaded", false);
    click(kSkipButton);
    waitFor("NewGameOverLayer", 1.1);
}

TEST_F(EndOfGame, TheThirdLossGoesStraightToTheAdAndThenTheResult) {
    answer("isInterstitialAdLoaded", true);
    put("use_revive_times", 2);
    loseClassicGame(700);
    // The count of revives starts anew as soon as the game is lost, before any ad or result.
    EXPECT_EQ(stored("use_revive_times"), 0);
    wait(6);
    EXPECT_EQ(eventsLike("relive"), Texts{"relive_no_ads"});
    EXPECT_EQ(countCalls("showInterstitialAd"), 1);
    // The result waits for the report that the ad was closed, and then appears at once.
    EXPECT_FALSE(isShown("NewGameOverLayer"));
    report("onInterstitialCloseed");
    waitFor("NewGameOverLayer", 0.1);
}

TEST_F(EndOfGame, AReplayDuringTheWaitCallsTheOfferOff) {
    loseClassicGame(700);
    // The offer is due a little after the loss, and the replay comes before it. The long wait
    // shows that nothing appears over the new game, while the lost score is still kept as the
    // best.
    notifications().post(notice::replay);
    wait(6);
    EXPECT_FALSE(isShown("ReviveDialog"));
    EXPECT_EQ(stored("bestScoreNum"), 710);
}

TEST_F(EndOfGame, CoinsArePaidAtOnceAndPlayWaitsUntilTheyAreCounted) {
    payForAnyScore(150);
    put("userCoin", 900);
    // A best above 710 keeps the celebration of a record out of the timing below.
    put("bestScoreNum", 5000);
    reachResult(700);
    // The sum is in the store at once, 900 + 150, while the label still shows 900 and is yet to
    // count up.
    EXPECT_EQ(stored("userCoin"), 1050);
    EXPECT_TRUE(showsText("900"));

    wait(1.3);
    // The coins are still being counted, so the play button does nothing. After another 0.6 s the
    // count is finished, and the same click starts a new game.
    click(kPlayButton);
    ASSERT_TRUE(isShown("NewGameOverLayer"));
    wait(0.6);
    for (const char* text : {"5000", "710", "1,050", "+150"})
        EXPECT_TRUE(showsText(text)) << text;

    click(kPlayButton);
    EXPECT_FALSE(isShown("NewGameOverLayer") || isOver());
    EXPECT_EQ(rows(), Rows{});
    EXPECT_EQ(score(), 0);
}

// The result comes a second after the game is counted, and a record is celebrated before it.
TEST_F(EndOfGame, AGameIsNeverCountedWithoutItsCoins) {
    const struct {
        int best;
        // The first two cases kill the game before the result is due. In the third, 710 beats the
        // best of 705, so there is a record on the way to the result.
        double killedAfter;
    } cases[] = {{0, 0}, {0, 0.7}, {705, 2.5}};
    payForAnyScore(150);
    for (const auto& [best, killedAfter] : cases) {
        SCOPED_TRACE(format("best %d, killed %g s after skipping", best, killedAfter));
        store().clear();
        put("userCoin", 900);
        put("bestScoreNum", best);
        loseClassicGame(700);
        waitFor("ReviveDialog");
        wait(4.5);
        click(kSkipButton);
        wait(killedAfter);
        restartAfterKill();
        // The game and its coins must be found together after the restart: one game and 900 + 150
        // coins, at whatever moment it was killed.
        EXPECT_EQ(stored("playTimes"), 1);
        EXPECT_EQ(stored("userCoin"), 1050);
        stop();
    }
}

// A close or a crash between the losing move and the answer to the offer leaves a lost game behind. The
// next classic game settles it as a skip would have: once, and not again for a game that was answered.
TEST_F(EndOfGame, AGameLostAndLeftBeforeItsOfferIsSettledOnceWhenTheClassicGameIsNextOpened) {
    const struct {
        double leftAfter;
        bool skipped;
        bool killed;
    } cases[] = {{0, false, false}, {0, false, true}, {1.7, false, false}, {3.4, false, true},
                 {5, false, false}, {5, false, true}, {0, true, false},    {0.5, true, true}};
    payForAnyScore(20);
    // The times run from the very moment of the loss to well after the offer is up, and for
    // skipped offers from the click onwards. Each is followed by an orderly stop or by a kill.
    for (const auto& [leftAfter, skipped, killed] : cases) {
        SCOPED_TRACE(format("%s %g s after %s", killed ? "killed" : "closed", leftAfter,
                            skipped ? "skipping the offer" : "the loss"));
        store().clear();
        put("userCoin", 900);
        put("bestScoreNum", 1000);
        loseClassicGame(2280);
        if (skipped) {
            waitFor("ReviveDialog");
            wait(4.5);
            click(kSkipButton);
            // A skip settles the game immediately, so opening it again must not count it a second
            // time.
            ASSERT_EQ(stored("playTimes"), 1);
        }
        wait(leftAfter);
        killed ? kill() : stop();

        // The first opening settles the game if that is still to be done, and the second shows
        // that it is not repeated: 920 coins and one game both times.
        for (int opening = 0; opening < 2; ++opening) {
            startThroughSplash();
            resumeClassic();
            EXPECT_EQ(stored("userCoin"), 920);
            EXPECT_EQ(stored("playTimes"), 1);
            EXPECT_EQ(stored("bestScoreNum"), 2290);
            EXPECT_EQ(rows(), Rows{});
            EXPECT_EQ(score(), 0);
            EXPECT_FALSE(isOver() || isShown("ReviveDialog"));
            stop();
        }
    }
}

TEST_F(EndOfGame, ARecordIsCelebratedBeforeThePanel) {
    put("bestScoreNum", 705);
    put("use_revive_times", 2);
    loseClassicGame(700);
    waitFor("NewGameOverLayer");
    EXPECT_EQ(countSounds("fanfare.mp3"), 1);
    // The layer is already there, but its panel waits until the celebration is over.
    EXPECT_FALSE(isShown("lan_gameover.png"));
    waitFor("img/gameOver/cup_new.png", 3);
}

TEST_F(EndOfGame, TheResultOffersTheBoardTheLeaderboardAndHome) {
    reachResult(700);
    wait(2.5);
    const Vec2 review = find("lan_review.png")->worldPosition();
    // Holding the button hides the result to show the board. A cancelled touch brings it back, and
    // the back key does not close it.
    down(review);
    EXPECT_FALSE(isShown("NewGameOverLayer"));
    cancel(review);
    back();
    ASSERT_TRUE(isShown("NewGameOverLayer"));

    click("img/common/btn_ranking.png");
    // The service is not connected yet, so the request is kept. Once the connection is reported
    // the leaderboard opens without another click, with the score handed in.
    EXPECT_EQ(countCalls("showLeaderboard"), 0);
    report("onGameServiceConnected");
    frames();
    ASSERT_EQ(countCalls("showLeaderboard"), 1);
    EXPECT_EQ(toText(callsTo("submitScore").at(0).arguments.at(1)), "710");

    click("img/common/btn_home.png");
    EXPECT_FALSE(isShown("GameLayer"));
    resumeClassic();
    // The finished game is not picked up again after going home; the next one starts from 0.
    EXPECT_EQ(score(), 0);
}

TEST_F(EndOfGame, TheCoinBarShowsWhatTheShopHasLeft) {
    reachResult(700);
    wait(2.5);
    click("img/common/enter_shop_jbk_1.png");
    waitFor("GameShopLayer");
    wait(1);
    EXPECT_EQ(countEvents("shop_entry_gameover_gold"), 1);
    // Changed while the shop is open, in place of a purchase, so the bar has to read the balance
    // again when the shop closes.
    GameShopData::getInstance()->setCoinNumber(4321);
    click("btn_close");
    waitFor("NewGameOverLayer");
    EXPECT_TRUE(showsText("4,321"));
}

TEST_F(EndOfGame, ALostEventLevelShowsItsResultAfterTheAd) {
    answer("isInterstitialAdLoaded", true);
    startEventLevel(scoreLevel(5000), chequered(), lastMove());
    lose();
    wait(3.6);
    EXPECT_EQ(countCalls("showInterstitialAd"), 1);
    // No offer and no result lie over the lost level while the ad is up; the result needs the
    // report that it was closed.
    EXPECT_FALSE(LayerMgr::getInstance()->has());
    report("onInterstitialCloseed");
    waitUntil([] { return LayerMgr::getInstance()->has(); }, 2);
}

TEST_F(EndOfGame, TheRatingPromptComesAfterCertainGames) {
    const struct {
        int game, best;
        // The third game asks from a best of 5000 on, so 4999 falls just short. The eighth asks
        // with 800 already, and the fourth does not even with 9000.
        bool asks;
    } cases[] = {{3, 4999, false}, {4, 9000, false}, {3, 5000, true}, {8, 800, true}};
    payForAnyScore(0);
    for (const auto& [game, best, asks] : cases) {
        store().clear();
        // One less than the game meant, as the game lost here is counted before the prompt is
        // decided. Each best is above 710, so the loss does not change it.
        put("playTimes", game - 1);
        put("bestScoreNum", best);
        reachResult(700);
        wait(1.2);
        EXPECT_EQ(isShown("RateLayer"), asks) << game << ", " << best;
        stop();
    }
}

TEST_F(EndOfGame, AWholeGameGoesThroughEveryPowerTheBoxTwoRevivesAndAReplay) {
    put("used_power_box_id", 3);
    put("star_num", 6);
    // Nine blocks with a star among them: the single played at column 9 fills the row, and the
    // star cleared with it brings on the box.
    startClassic({"####*####"}, {kind::single, kind::flat3, kind::corner});

    click("img/game/powers/prop1.png");
    tap(piece(1).worldPosition());
    wait(0.5);
    click("img/game/powers/prop1.png");
    EXPECT_EQ(stored("rotate_num"), 2);

    play(0, 0, 9);
    waitFor("img/game/rotate/box_back.png");
    wait(4);
    // What the box gave is in the store by now, and the refresh that follows takes one of it.
    EXPECT_EQ(stored("refresh_num"), 4);
    click("img/game/powers/prop3.png");
    wait(2);
    EXPECT_EQ(stored("refresh_num"), 3);

    play(0, 3, 3);
    click("img/game/powers/prop2.png");
    wait(0.5);
    // The bomb hangs 250 above the finger, as the drag has to allow for.
    const Vec2 target = pointOfCell(4, 4) - Vec2(0, 250);
    down(piece(1).worldPosition());
    wait(0.1);
    move(target);
    wait(0.5);
    up(target);
    wait(3);
    EXPECT_EQ(stored("bomb_num"), 0);

    // Both revives are used up here, so the third loss below leads to the result without an offer.
    for (int revives = 0; revives < 2; ++revives) {
        ASSERT_EQ(player.playToEnd().state, bot::State::Lost);
        takeRevive();
    }
    const int finalScore = player.playToEnd().score;
    waitFor("lan_review.png");
    wait(1);
    EXPECT_EQ(stored("all_revive_times"), 2);
    EXPECT_EQ(stored("bestScoreNum"), finalScore);
    // The store held no coins before, so the whole balance is the reward for this one score.
    EXPECT_EQ(stored("userCoin"), GameLayerData::getIntance()->getRewardCoin(finalScore));
    draw();

    click(kPlayButton);
    // Three moves are enough to show that the new game can be played after all that went before
    // it.
    EXPECT_EQ(player.playToEnd(3).moves, 3);
    EXPECT_EQ(missing(), Texts{});
}

} // namespace
