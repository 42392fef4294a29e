// The pause dialog, and the questions before a restart, before leaving a game and before quitting.
#include "BoardTest.h"

#include "app/LayerMgr.h"
#include "engine/audio/Mixer.h"
#include "game/dialogs/GamePauseLayer.h"
#include "game/dialogs/TipsDialog.h"

using namespace engine;

namespace {

struct Pause : BoardTest {
    void startGame(int score) { startClassic({"###"}, {kind::single, kind::single, kind::single}, score); }

    // Half a second lets a dialog finish opening or closing, so that the next tap meets it at
    // rest.
    void choose(const std::string& picture) {
        tap("img/common/" + picture + ".png");
        wait(0.5);
    }
    // Forgetting last leaves out what opening the dialog recorded, so the tests count only what
    // follows from their choices.
    void pause() {
        tap("btn_pause");
        wait(0.5);
        forget();
    }
};

TEST_F(Pause, ASwitchAnswersOnlyWhenItComesOn) {
    startGame(0);
    // This starts a looping sound, which the sound switch has to silence later on.
    tap("img/game/powers/prop2.png");
    ASSERT_EQ(mixer().loopsPlaying(), 1);
    pause();
    choose("btn_shock");
    EXPECT_FALSE(isShown("img/common/btn_shock_close.png"));
    choose("btn_shock");
    // Vibration was off, so the first tap turned it on and the second off again. Only the first
    // may be felt.
    EXPECT_EQ(countCalls("vibrate"), 1);

    choose("btn_voice");
    EXPECT_TRUE(isShown("img/common/btn_voice_close.png"));
    EXPECT_FALSE(store().getBool("sound", true));
    // Sound was on, so this tap turned it off, and not even its own click may be heard. The loop
    // that was already playing has to stop as well.
    EXPECT_EQ(sounds(), Texts{});
    EXPECT_EQ(mixer().loopsPlaying(), 0) << "the fuse";
    choose("btn_voice");
    EXPECT_EQ(countSounds("click.mp3"), 1);
}

TEST_F(Pause, ARestartIsAskedFor) {
    startGame(500);
    pause();
    choose("btn_icon_restart");
    choose("btn_icon_no");
    // Declining leads straight back into the game: the pause dialog closes together with the
    // question, and the score stays.
    EXPECT_EQ(events(), Texts{"replay_playon"});
    EXPECT_FALSE(isShown("GamePauseLayer"));
    EXPECT_EQ(score(), 500);

    pause();
    choose("btn_icon_restart");
    choose("btn_icon_yes");
    EXPECT_EQ(countEvents("replay_yes"), 1);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(Pause, HomeAsksNothingOfAPlayerWithoutPointsAndEndsTheTutorial) {
    startThroughSplash();
    wait(2);
    pause();
    choose("btn_home");
    waitForScreen(eSceneType::Home);
    // The tutorial was left halfway, yet it counts as done and will not hold the player again.
    EXPECT_TRUE(store().getBool("toturialGuided"));
}

TEST_F(Pause, AGameWithPointsIsLeftAfterAQuestionAndAnAd) {
    startGame(500);
    pause();
    choose("btn_home");
    choose("btn_icon_no");
    EXPECT_FALSE(isShown("GamePauseLayer"));

    answer("isInterstitialAdLoaded", true);
    pause();
    choose("btn_home");
    choose("btn_icon_yes");
    // The ad is ready, so the game screen stays until the ad reports that it was closed. Only then
    // does Home open.
    EXPECT_EQ(currentScreen(), eSceneType::Game);
    report("onInterstitialCloseed");
    waitForScreen(eSceneType::Home);
}

TEST_F(Pause, InAnEventLevelTheQuestionLiesOverThePauseDialog) {
    startEventLevel(scoreLevel(5000), {"###"}, {kind::single, kind::single, kind::single});
    play(0, 5, 5);
    GamePauseLayer::create()->show();
    wait(0.5);
    choose("btn_home");
    choose("btn_icon_no");
    // A classic game closes both dialogs on a no. Here the question lies on top, so only the
    // question goes.
    EXPECT_TRUE(isShown("GamePauseLayer"));
}

TEST_F(Pause, LeavingAChallengeReportsAMissingAdOnlyToThoseWhoSeeAds) {
    // No ad has been made ready in either round. A player who bought them off is not owed one, so
    // its absence is no event in the second round.
    for (const bool noAds : {false, true}) {
        startChallenge({"###"}, {kind::single, kind::single, kind::single});
        GameData::getInstance()->setIsNoAdsPurchased(noAds);
        TipsDialog::create(TipsDialog::eTipsEnum::Challenge)->show();
        wait(0.5);
        choose("btn_icon_yes");
        waitForScreen(eSceneType::Challenge);
        EXPECT_EQ(countEvents("ad_fullscreen_blank_not_ready"), noAds ? 0 : 1);
        // Leaving also resets the mode, or the next game would still be treated as a challenge.
        EXPECT_EQ(GameData::getInstance()->getGameMode(), eGameMode::Classic);
    }
}

TEST_F(Pause, TheShopTakesThePlaceOfTheDialogThatLedToIt) {
    // Each way names what opens the first dialog, the entry to the shop in it, and the event that
    // tells this way from the others. The events differ, so each count stays at 1 without
    // forgetting between rounds.
    const std::tuple<const char*, const char*, const char*> ways[] = {
        {"btn_pause", "enter_shop_jbk_1", "shop_entry_pause_gold"},
        {"btn_pause", "shop_stall", "shop_entry_pause_shop"},
        {"img/game/powers/btn_ad.png", "enter_shop_jbk_1", "shop_entry_prop_gold"},
        {"img/game/powers/btn_ad.png", "shop_stall", "shop_entry_prop_shop"}};
    startGame(0);
    for (const auto& [opener, entry, event] : ways) {
        tap(opener);
        wait(0.5);
        choose(entry);
        EXPECT_EQ(countEvents(event), 1) << event;
        find<BasicDialog>("GameShopLayer")->close();
        // Nothing may be left once the shop is closed. A dialog still waiting beneath it would
        // show here.
        EXPECT_FALSE(LayerMgr::getInstance()->has()) << event;
        wait(0.1);
    }
}

TEST_F(Pause, TheBackKeyAsksBeforeQuitting) {
    startGame(0);
    back();
    wait(0.5);
    choose("btn_icon_no");
    // Declining reports that the player stays and must not quit. The key then has to ask again as
    // if for the first time.
    EXPECT_EQ(events(), Texts{"game_quit_playon"});
    EXPECT_FALSE(hasQuit());

    back();
    wait(0.5);
    choose("btn_icon_yes");
    EXPECT_TRUE(hasQuit());
}

} // namespace
