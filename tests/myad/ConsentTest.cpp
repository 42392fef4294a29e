/*
 * Takes the request for ad consent through the game's gate, with the platform's answers faked and
 * the clock moved by hand. A test sets the answers, calls loadAds, reports how the form ended and
 * lets frames run. Loads that get through are noted as "ads" in heard. The schedule is read back
 * from one stored number that carries both the date and the step reached.
 */
#include "ScreenTest.h"
#include "app/Notifications.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/QxInfo.h"
#include "myad/Ads.h"

using namespace engine;

namespace {

constexpr char kStamp[] = "key_gdpr_state";
constexpr char kPrompt[] = "RewardGDPRDialog";
constexpr double kDay = 24 * 3600;

class ConsentTest : public ScreenTest {
public:
    ConsentTest() {
        answer("getRemoteIntValue:showCMP", 1);
        answer("isGDPRCountry", true);
    }

    // As the game screen does it.
    void loadAds() {
        // A true result means that the ads may load at once. The callback runs loadAds again, so a
        // load that was held back has to pass the gate a second time.
        if (ads::passConsentGate(screen, [this] { loadAds(); }))
            heard.emplace_back("ads");
    }

    void loadAdsAndWait() {
        loadAds();
        // Longer than the delay before the form, which the first test places between 0.9 and 1.1
        // seconds.
        wait(1.4);
    }

    int stamp() const { return std::get<int>(get(kStamp).value_or(0)); }
};

TEST_F(ConsentTest, TheFormComesFirstThenOnePromptADayThreeTimes) {
    setDate(2023, 12, 30);
    startBare();
    screen->observe(notice::gdprReward, [this](Object*) { loadAds(); });
    EXPECT_TRUE(ads::isConsentPending());
    loadAds();
    wait(0.9);
    EXPECT_EQ(countCalls("startGDPR"), 0);
    wait(0.2);
    EXPECT_EQ(countCalls("startGDPR"), 1);
    // The stamp joins two digits of the year, the day of the year counted from 0 and the step: 30
    // December 2023 is day 363, so step 1 gives 233631. Two days later it is 240003.
    EXPECT_EQ(stamp(), 23'363'1);
    report("onGDPRShowed", false);
    frames();
    EXPECT_EQ(argumentsTo("setSupportAdmob"), Texts{"false"});
    EXPECT_EQ(heard, Texts{});
    EXPECT_FALSE(ads::isConsentPending());

    const std::pair<const char*, int> days[] = {{"x5", 23'364'2}, {"x10", 24'000'3}, {"x15", 24'001'4}};
    for (const auto& [offer, stampAfter] : days) {
        loadAdsAndWait();
        EXPECT_FALSE(isShown(kPrompt)) << "twice in a day";
        heard.clear();
        skip(kDay);
        loadAdsAndWait();
        EXPECT_EQ(textOf("font_num"), offer);
        EXPECT_TRUE(showsText(getLocalString("consent_desc")));
        EXPECT_EQ(stamp(), stampAfter);
        EXPECT_EQ(heard, Texts{});
        tap("btn_close");
        EXPECT_EQ(heard, Texts{"ads"});
    }
    skip(kDay);
    loadAdsAndWait();
    EXPECT_FALSE(isShown(kPrompt));
    EXPECT_EQ(events(), (Texts{"cmp_no_reward_show_1", "cmp_no_reward_show_2", "cmp_no_reward_show_3"}));
}

TEST_F(ConsentTest, ThePromptPaysOnlyForConsentGivenWhileItIsOpen) {
    put(kStamp, 24'001'1);
    startBare();
    screen->observe(notice::powerReward, [this](Object* reward) {
        heard.push_back(std::to_string(static_cast<QxInfo*>(reward)->code));
    });
    // The skipped day makes the next prompt due. The second tap must not start a second form:
    // three openings give three startGDPR calls.
    const auto openForm = [this] {
        answer("getAdLevels", 1);
        skip(kDay);
        loadAdsAndWait();
        tap("btn_gdpr");
        tap("btn_gdpr");
    };
    const auto closeForm = [this](int level) {
        answer("getAdLevels", level);
        report("onGDPRShowed", true);
        frames();
        EXPECT_FALSE(isShown(kPrompt));
    };

    // Level 1 pays nothing, level 2 pays nothing once the prompt is closed, and level 2 with the
    // prompt still open pays 15, the third day's offer.
    openForm();
    closeForm(1);
    openForm();
    tap("btn_close");
    closeForm(2);
    openForm();
    closeForm(2);
    EXPECT_EQ(heard, Texts{"15"});
    EXPECT_EQ(countCalls("startGDPR"), 3);
    EXPECT_EQ(countEvents("cmp_no_reward_yes_3"), 1);
}

TEST_F(ConsentTest, AdsLoadWhereThereIsNothingToAskAndAfterConsent) {
    startBare();
    answer("getRemoteIntValue:showCMP", 0);
    loadAds();
    answer("getRemoteIntValue:showCMP", 1);
    answer("isGDPRCountry", false);
    loadAds();
    EXPECT_EQ(heard.size(), 2u);

    answer("isGDPRCountry", true);
    loadAdsAndWait();
    EXPECT_EQ(heard.size(), 2u);
    // Nothing observes gdprReward in this test, so the third load can come only through the
    // callback handed to the gate.
    answer("getAdLevels", 2);
    report("onGDPRShowed", true);
    frames();
    EXPECT_EQ(heard.size(), 3u);

    skip(kDay);
    loadAdsAndWait();
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_FALSE(isShown(kPrompt));
}

TEST_F(ConsentTest, AFormShownByAnEarlierVersionStartsTheScheduleToday) {
    answer("isShowedGDPR", true);
    startBare();
    loadAds();
    EXPECT_EQ(heard, Texts{"ads"});
    // 5 March 2024 is day 31 + 29 + 4 = 64, counted from 0.
    EXPECT_EQ(stamp(), 24'064'1);
}

} // namespace
