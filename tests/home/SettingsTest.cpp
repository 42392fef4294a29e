/*
 * Checks the settings dialog and what it leads to: switches, sharing, web pages, consent, the
 * leaderboard and the rating prompt. Each test puts stored values and files in place first,
 * because openSettings() starts the game, and then compares the recorded platform calls and events
 * with what was tapped. The rating tests also ask RateDataMgr whether the prompt is still due.
 */
#include "HomeTest.h"
#include "app/GameData.h"
#include "home/RateDataMgr.h"

namespace {

class SettingsTest : public HomeTest {
public:
    void openSettings() {
        startQuietly();
        open("btn_setting");
    }
    // Stars count from 1. A count of 0 or one beyond the last star makes at() throw, which fails
    // the test.
    void pickStars(int count) { tap(findAll("img/rate/rate_stars.png").at(count - 1)); }
    void pressMainButton() { open("img/common/btn_play.png"); }
};

} // namespace

TEST_F(SettingsTest, SwitchesTakeEffectAtOnceAndOnlySwitchingOnVibrates) {
    put("shake", true);
    openSettings();
    tap("btn_shake");
    EXPECT_EQ(countCalls("vibrate"), 0);
    EXPECT_EQ(find("btn_shake")->pictureName(), "img/common/btn_shock_close.png");
    tap("btn_shake");
    EXPECT_EQ(countCalls("vibrate"), 1);

    tap("btn_sound");
    // Forgetting comes after the tap on the sound switch, so only sounds made once it is off would
    // be found.
    forget();
    tap("btn_shake");
    EXPECT_EQ(sounds(), Texts{});
    EXPECT_EQ(find("btn_sound")->pictureName(), "img/common/btn_voice_close.png");
}

TEST_F(SettingsTest, TheShareTextIsNeverAFormat) {
    // Only the first %d takes the score, and every other percent sign goes out as it is written.
    // With 420, "100%s sure: %d%" becomes "100%s sure: 420%".
    const std::pair<std::string, std::string> cases[] = {
        {"Play with me", "Play with me"},
        {"I scored %d, then %d %s%s%n", "I scored 420, then %d %s%s%n"},
        {"100%s sure: %d%", "100%s sure: 420%"},
    };
    for (const auto& [text, shared] : cases) {
        data.write("db/language/english.xml",
                   R"(<string><item key="share_google" value=")" + text + R"("/></string>)");
        openSettings();
        GameData::getInstance()->setCurScoreNum(420);
        tap("btn_share");
        EXPECT_EQ(argumentsTo("doShareText"), Texts{shared});
        stop();
    }
}

TEST_F(SettingsTest, LeadsToThePagesTheConsentFormAndTheWayOut) {
    data.write("config/settings.json",
               R"({"privacyUrl": "https://a.test/p", "termsUrl": "https://a.test/t"})");
    openSettings();
    EXPECT_FALSE(isShown("btn_gdpr"));
    tap("btn_policy");
    tap("btn_terms");
    EXPECT_EQ(argumentsTo("openWebUrl"), (Texts{"https://a.test/p", "https://a.test/t"}));
    back();

    answer("isGDPRCountry", true);
    // The dialog is opened anew because the consent button was absent from the one built before
    // the answer changed.
    open("btn_setting");
    tap("btn_gdpr");
    EXPECT_EQ(countCalls("updateGDPR"), 1);
    open("btn_quit");
    EXPECT_TRUE(isShown("QuitLayer"));
    back();
    EXPECT_FALSE(isShown("SettingLayer"));
}

TEST_F(SettingsTest, TheLeaderboardWaitsForTheSignInEvenIfTheDialogDoesNot) {
    put("bestScoreNum", 7350);
    openSettings();
    tap("btn_rank");
    tap("btn_close");
    EXPECT_EQ(countCalls("showLeaderboard"), 0);

    answer("isConnected", true);
    report("onGameServiceConnected");
    // The report is handled by the next frame, so the calls can be checked only after it.
    frames();
    EXPECT_EQ(engine::toText(callsTo("submitScore").at(0).arguments.at(1)), "7350");
    EXPECT_EQ(countCalls("showLeaderboard"), 1);
}

TEST_F(SettingsTest, FewerThanFiveStarsLeadToFeedbackAndAreNoRating) {
    openSettings();
    open("btn_rate");
    pressMainButton();
    EXPECT_EQ(countEvents("rate_0"), 0);
    pickStars(5);
    // Choosing three after five must take stars away again, and it is the last choice that gets
    // reported.
    pickStars(3);
    EXPECT_EQ(findAll("star").size(), 3u);
    pressMainButton();
    EXPECT_EQ(countEvents("rate_3"), 1);

    tapTwice(find("img/rate/choice_bottom.png"));
    pressMainButton();
    tap("img/rate/choice_bottom.png");
    pressMainButton();
    open("lan_close.png");
    EXPECT_TRUE(isShown("SettingLayer"));
    EXPECT_EQ(countCalls("doRate"), 0);
    EXPECT_TRUE(RateDataMgr::getInstance()->shouldShow());
}

TEST_F(SettingsTest, FiveStarsOpenTheStoreAndEndTheAsking) {
    openSettings();
    for (const int ratings : {1, 2}) {
        open("btn_rate");
        pickStars(5);
        tapTwice(find("img/common/btn_play.png"));
        EXPECT_EQ(countCalls("doRate"), ratings);
        // The stored count trails the store visits by one: 0 after the first and 1 after the
        // second.
        EXPECT_EQ(stored("in_app_review_times"), ratings - 1);
    }
    setDate(2024, 3, 6);
    restart();
    EXPECT_FALSE(RateDataMgr::getInstance()->shouldShow());
}

TEST_F(SettingsTest, ThePromptIsDueTwiceADayHoweverOftenItIsOpened) {
    // Two showings on 4 March, which is day 63.
    put("rate_times", 632);
    openSettings();
    // The stored number is day * 10 + count, with days counted from 0: 31 + 29 + 3 = 63 for 4
    // March. Those two showings belong to another day, so two more are due now. Ten openings probe
    // the single digit: added without a cap they would carry into the day, as 630 + 10 = 640 reads
    // as day 64 with none shown.
    for (int showing = 1; showing <= 10; ++showing) {
        open("btn_rate");
        back();
        EXPECT_EQ(RateDataMgr::getInstance()->shouldShow(), showing < 2) << showing;
    }
    restart();
    EXPECT_FALSE(RateDataMgr::getInstance()->shouldShow());
    setDate(2024, 3, 6);
    EXPECT_TRUE(RateDataMgr::getInstance()->shouldShow());
}
