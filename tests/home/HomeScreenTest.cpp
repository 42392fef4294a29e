/*
 * Drives the home screen through taps, reports of videos and restarts, and compares what is stored
 * with what the labels and dialogs show. The stored balance and the coin label are checked apart,
 * because coins are owned before they are seen to arrive. Tests set the date, stored values and
 * platform answers before the start that is to read them. Most use startQuietly, which keeps the
 * wheel from opening by itself and drops the calls and events recorded up to then, so that counts
 * begin at zero.
 */
#include "HomeTest.h"
#include "app/GameData.h"
#include "challenge/DailyChallengeMgr.h"

using HomeScreenTest = HomeTest;

TEST_F(HomeScreenTest, OpensTheWheelThenTheAnnouncementAndLeavesTheGiftForTheNextVisit) {
    answer("getRemoteStringValue:event_online", "1-1-1-240301-240401");
    put("JigsawRecordLevel", 2);
    startAtHome();
    waitFor("LuckySpinLayer", 0.6);
    wait(1);
    EXPECT_FALSE(isShown("ActivityEnterDialog"));
    tap("btn_close");
    waitFor("ActivityEnterDialog", 1);
    back();
    wait(1);
    EXPECT_FALSE(isShown("WatchAdmobLayer"));
    EXPECT_FALSE(isShown("btn_events_lock"));
    // The challenge entry has a txt_pro as well, so the label is looked up beneath its own button.
    EXPECT_EQ(find("btn_events")->find("txt_pro")->shownText(), "26d 11h");

    openScreen(eSceneType::Home);
    wait(1);
    EXPECT_TRUE(isShown("WatchAdmobLayer"));
    EXPECT_FALSE(isShown("LuckySpinLayer"));
    EXPECT_FALSE(isShown("ActivityEnterDialog"));
}

TEST_F(HomeScreenTest, CompensatesADebtOnceWithAGiftThatCanOnlyBeTaken) {
    own({-50, 0, 0, 0});
    startQuietly();
    EXPECT_EQ(textOf("spr_coin"), "*3000");
    EXPECT_FALSE(isShown("btn_close"));
    // The first press brings up the quit layer instead of dismissing the gift. The second closes
    // only that layer, so btn_watch can still be tapped.
    back();
    EXPECT_TRUE(isShown("QuitLayer"));
    back();
    tap("btn_watch");
    wait(1.5);
    // The debt is struck off rather than subtracted: -50 + 3000 would leave 2950.
    EXPECT_EQ(stored("userCoin"), 3000);
    EXPECT_EQ(textOf("coin_num"), "3,000");
    EXPECT_EQ(countCalls("showRewardedAd"), 0);

    // The same debt again: the gift has been given once, so this time the balance gets no help.
    put("userCoin", -50);
    restart();
    wait(1);
    EXPECT_FALSE(isShown("WatchAdmobLayer"));
}

// The gift is stored with the key that lets it come once, in the frame that shows it, and the label counts it
// only once it is taken: a close or a kill while it waits keeps its coins, and no later start pays them
// again.
TEST_F(HomeScreenTest, TheGiftIsKeptByACloseOrAKillWhileItWaitsAndIsPaidOnce) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        // The second round begins with the application of the first still running, and the
        // holdings have to be set before a start.
        if (isRunning())
            stop();
        own({120, 0, 0, 0});
        // The round before has cleared this key, so it is set again to make the gift due.
        put("jigsaw_compensate", true);
        put("JigsawRecordLevel", 2);
        put("LuckySpin_last_day", 99991231);
        startAtHome();
        waitFor("WatchAdmobLayer", 1);
        EXPECT_EQ(stored("userCoin"), 3120);
        // The default is true, so a missing key fails here too: false must really have been
        // stored.
        EXPECT_FALSE(engine::store().getBool("jigsaw_compensate", true));
        wait(1);
        EXPECT_EQ(textOf("coin_num"), "120");

        killed ? restartAfterKill() : restart();
        // Two starts are checked, since the first could itself store something that makes the gift
        // due again at the second.
        for (int start = 0; start < 2; ++start) {
            wait(1);
            EXPECT_FALSE(isShown("WatchAdmobLayer"));
            EXPECT_EQ(stored("userCoin"), 3120);
            EXPECT_EQ(textOf("coin_num"), "3,120");
            restart();
        }
    }
}

TEST_F(HomeScreenTest, WithoutAnEventItsEntryOnlySaysSo) {
    startQuietly();
    EXPECT_FALSE(isShown("WatchAdmobLayer"));
    EXPECT_FALSE(isShown("btn_events"));
    open("btn_events_lock");
    EXPECT_EQ(toasts(), Texts{"The next event is coming soon!"});
    EXPECT_EQ(currentScreen(), eSceneType::Home);
}

TEST_F(HomeScreenTest, TheChallengeEntryPlaysTheClampedDayUntilItIsWon) {
    // This date lies past the last day of the challenge, so the entry falls back to 31 December
    // 2024, and its label counts the 31 days of that month.
    setDate(2026, 6, 1);
    startQuietly();
    EXPECT_EQ(textOf("txt_pro"), "0/31");
    tap("btn_challenge_lock");
    waitForScreen(eSceneType::Game);
    EXPECT_EQ(GameData::getInstance()->getGameMode(), eGameMode::Challenge);
    EXPECT_EQ(GameData::getInstance()->getChallengeKey(), "2024,12,31");

    // Marks the day as won without playing it. The entry then leads to the challenge screen
    // instead of a game.
    DailyChallengeMgr::getInstance()->setChallengeState("2024,12,31", DailyChallengeMgr::kFinished);
    openScreen(eSceneType::Home);
    EXPECT_EQ(textOf("txt_pro"), "1/31");
    tap("btn_challenge_lock");
    waitForScreen(eSceneType::Challenge);
}

TEST_F(HomeScreenTest, LoadsAdsInTurnButNotBeforeConsent) {
    startQuietly();
    // With the second inside startQuietly this is 5.2 s after the start: the banner has been asked
    // for, the video not yet. The next 5 s have to bring the video.
    wait(4.2);
    EXPECT_EQ(countCalls("loadBannerAd"), 1);
    EXPECT_EQ(countCalls("loadRewardedAd"), 0);
    wait(5);
    EXPECT_EQ(countCalls("loadRewardedAd"), 1);

    answer("getRemoteIntValue:showCMP", 1);
    answer("isGDPRCountry", true);
    // Drops the calls of the first run, which would otherwise be counted below. The 11 s that
    // follow outlast the 10.2 s in which that run had asked for both.
    forget();
    restart();
    wait(11);
    EXPECT_EQ(countCalls("loadBannerAd") + countCalls("loadRewardedAd"), 0);
}

TEST_F(HomeScreenTest, TheCoinGiftPaysOnceForAWatchedVideoAndForNothingElse) {
    startQuietly();
    open("btn_admob");
    answer("isRewardedAdLoaded", false);
    tap("btn_watch");
    EXPECT_EQ(countEvents("item_reward_watch_loading"), 1);

    answer("isRewardedAdLoaded", true);
    // Neither outcome closes the dialog, so the next round can tap the same button again.
    for (const char* outcome : {kCancelled, kFailedToShow}) {
        tap("btn_watch");
        endVideo(outcome);
    }
    EXPECT_EQ(countEvents("item_reward_watch_fail"), 2);
    EXPECT_EQ(stored("userCoin"), 0);

    forget();
    // Four chances to pay twice follow: a second tap, a tap after the report, and a second report
    // once the dialog has gone. One video and 30 coins must be all that comes of them.
    tapTwice(find("btn_watch"));
    report(kWatched);
    tap("btn_watch");
    waitUntilGone("WatchAdmobLayer", 1);
    endVideo(kWatched);
    wait(1);
    EXPECT_EQ(countCalls("showRewardedAd"), 1);
    EXPECT_EQ(stored("userCoin"), 30);
    EXPECT_EQ(textOf("coin_num"), "30");
}

// The coins of a video are stored in the frame of its report, and fly to the label only when the dialog
// closes itself half a second later.
TEST_F(HomeScreenTest, TheCoinGiftsCoinsFlyAsItClosesThoughTheyAreStoredAtTheReport) {
    startQuietly();
    open("btn_admob");
    tap("btn_watch");
    report(kWatched);
    frames();
    EXPECT_EQ(stored("userCoin"), 30);
    int framesShown = 0;
    // The limit of 300 frames ends the loop if the dialog never closes, and the count below then
    // fails.
    for (; isShown("WatchAdmobLayer") && framesShown < 300; ++framesShown) {
        ASSERT_FALSE(isShown("img/common/gold_icon.png")) << "the coins flew under the dialog";
        ASSERT_EQ(textOf("coin_num"), "0");
        frames();
    }
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_NEAR(framesShown, 30, 2);
    frames();
    EXPECT_TRUE(isShown("img/common/gold_icon.png"));
    EXPECT_EQ(textOf("coin_num"), "0");
    wait(1.5);
    EXPECT_EQ(textOf("coin_num"), "30");
}

TEST_F(HomeScreenTest, ClosingTheCoinGiftRightAfterAVideoKeepsWhatItEarned) {
    startQuietly();
    // The cancelled video adds nothing to the 30 coins of the first round, so both rounds expect
    // the same balance.
    for (const char* outcome : {kWatched, kCancelled}) {
        open("btn_admob");
        tap("btn_watch");
        report(outcome);
        open("btn_close");
        wait(1);
        EXPECT_EQ(stored("userCoin"), 30) << outcome;
        EXPECT_EQ(textOf("coin_num"), "30") << outcome;
    }
}
