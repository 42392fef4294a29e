/*
 * Drives the game through what a returning player does: spinning, shopping, rating, playing, and
 * starting again from what was saved. The two-day test runs shopToTheLimits() on both days, so the
 * daily limits must be fresh on the second, while the score, the board and the vibration switch
 * must carry over. Order matters: holdings are read just before each spin, and the date is changed
 * before the restart.
 */
#include "HomeTest.h"
#include "app/GameData.h"
#include "bot/Bot.h"
#include "framework/helper/TextUtils.h"

namespace {

constexpr int kDailyPack = 10001;
constexpr int kRotateBundle = 20004;
constexpr int kBundlesPerDay = 3;

class ReturningPlayerTest : public HomeTest {
public:
    // Tries one of each more than the day allows.
    void shopToTheLimits() {
        Holdings expected = holdings();
        open("btn_store");
        for (int i = 0; i < 2; ++i) {
            tap(buyButton(kDailyPack));
            endVideo(kWatched);
            waitForShop();
        }
        open("item");
        for (int i = 0; i <= kBundlesPerDay; ++i) {
            tap(buyButton(kRotateBundle));
            waitForShop();
        }
        tap("btn_close");

        // One pack and three bundles come to 150 - 400 * 3 = -1050 coins, with 15 more of the
        // second holding and 1 of the fourth. The second pack and the fourth bundle must neither
        // pay nor cost anything.
        expected[0] += 150 - 400 * kBundlesPerDay;
        expected[1] += 5 * kBundlesPerDay;
        expected[3] += 1;
        EXPECT_EQ(holdings(), expected);
        EXPECT_EQ(textOf("coin_num"), splitSpecNumber(expected[0]));
    }

    void playClassic() {
        tap("btn_play");
        waitForScreen(eSceneType::Game);
        wait(2);
    }
    static int score() { return GameData::getInstance()->getCurScoreNum(); }
};

} // namespace

TEST_F(ReturningPlayerTest, SpinsShopsRatesAndResumesOverTwoDays) {
    // 5000 coins cover both days at a net 1050 each, so the surplus bundle is refused for its
    // limit and not for want of coins.
    own({5000, 0, 0, 0});
    startAtHome();
    waitFor("LuckySpinLayer", 1);
    wait(0.6);
    Holdings before = holdings();
    tap("btn_spin");
    expectHonestSpin(before);
    before = holdings();
    tap("btn_spin");
    endVideo(kWatched);
    expectHonestSpin(before);
    open("btn_close");
    shopToTheLimits();

    open("btn_setting");
    tap("btn_shake");
    open("btn_rate");
    tap("img/rate/rate_stars.png");
    open("img/common/btn_play.png");
    tap("btn_close");
    EXPECT_EQ(countEvents("rate_done"), 1);

    playClassic();
    bot::Bot player(*this);
    for (int move = 0; move < 4; ++move)
        player.step();
    wait(2);
    const int reached = score();
    const std::size_t squares = findAll("Grid").size();
    EXPECT_GT(reached, 0);
    EXPECT_EQ(missing(), Texts{});

    setDate(2024, 3, 6);
    restart();
    waitFor("LuckySpinLayer", 1);
    wait(0.6);
    open("btn_close");
    shopToTheLimits();
    open("btn_setting");
    // This is the picture of the switched-on state, so the single tap on the first day has
    // survived the restart.
    EXPECT_EQ(find("btn_shake")->pictureName(), "img/common/btn_shock.png");
    back();
    playClassic();
    EXPECT_EQ(score(), reached);
    EXPECT_EQ(findAll("Grid").size(), squares);
}

TEST_F(ReturningPlayerTest, IsAskedToRateAfterAGameAndShopsFromItsResult) {
    own({1000, 0, 0, 0});
    put("playTimes", 7);
    put("use_revive_times", 2);
    startQuietly();
    playClassic();
    bot::Bot(*this).playToEnd();
    waitFor("RateLayer");
    wait(0.5);
    open("lan_btn_close.png");

    open("img/common/enter_shop_jbk_1.png");
    const int before = stored("userCoin");
    open("item");
    tap(buyButton(kRotateBundle));
    waitForShop();
    tap("btn_close");
    EXPECT_TRUE(isShown("NewGameOverLayer"));
    EXPECT_TRUE(showsText(splitSpecNumber(before - 400)));
}

TEST_F(ReturningPlayerTest, FindsEveryPictureAndTextInOtherScripts) {
    for (const char* language : {"ru", "ar", "ja"}) {
        // The language has to be answered before the start, and stop() at the end of the round
        // lets the next language begin with a fresh one.
        answer("getCurrentLanguage", language);
        startQuietly();
        for (const char* entry : {"spin_btn", "btn_store", "btn_admob"}) {
            open(entry);
            open("btn_close");
        }
        open("btn_setting");
        open("btn_rate");
        EXPECT_EQ(missing(), Texts{}) << language;
        stop();
    }
}
