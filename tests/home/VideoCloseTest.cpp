// The window is closed at a sweep of moments after the report of a watched video, on every screen that pays
// for one, and on the wheel and in the game the process is also killed. The next start finds the reward paid
// once, with what counts it, or the video not counted at all.
#include "HomeTest.h"
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/StoreKeys.h"
#include "bot/Bot.h"
#include "bot/Games.h"
#include "game/powers/RetatePowerBtn.h"
#include "home/LuckySpinMgr.h"
#include "home/WatchAdmobLayer.h"

#include <set>

using namespace engine;

namespace {

// 0 closes in the frame of the report, before the game has heard of it.
constexpr double kMoments[] = {0, 0.1, 0.3, 0.49, 0.5, 1};

// A close runs what is posted and saves once more; a kill leaves the folder as the last frame saved it, so
// one at 0 comes after the frame that ran the report or the touch. A requester hears of a video 0.5 s after
// its report; the wheel turns for 6 s and shows its prize for 2 more.
struct Ending {
    double after;
    bool kill;
};
constexpr Ending kEndings[] = {{0, false},  {0.1, false}, {0.3, false}, {0.49, false}, {0.5, false},
                               {1, false},  {3, false},   {6, false},   {7, false},    {0, true},
                               {0.1, true}, {0.3, true},  {0.49, true}, {0.5, true},   {1, true},
                               {3, true},   {6, true},    {7, true}};

std::string describe(const Ending& ending) {
    return engine::format("%s %g s after", ending.kill ? "killed" : "closed", ending.after);
}

const std::set<HomeTest::Holdings> kSpinPrizes{{500, 0, 0, 0}, {100, 0, 0, 0}, {50, 0, 0, 0}, {25, 0, 0, 0},
                                               {0, 1, 0, 0},   {0, 0, 1, 0},   {0, 0, 0, 1}};

constexpr int kPack = 1;
constexpr char kReviveButton[] = "img/gameOver/revive/btn_resurrection.png";
constexpr char kOfferButton[] = "img/common/btn_play.png";

class VideoCloseTest : public HomeTest {
public:
    void watchAndCloseAfter(double seconds) {
        report(kWatched);
        if (seconds > 0)
            wait(seconds);
        restart();
    }

    // A report is run by the next frame; a touch by its own.
    void endAfter(const Ending& ending, bool afterReport = true) {
        if (ending.after > 0)
            wait(ending.after);
        else if (ending.kill && afterReport)
            frames();
        ending.kill ? restartAfterKill() : restart();
    }

    static HomeTest::Holdings gainedSince(const Holdings& before) {
        Holdings gained = holdings();
        for (std::size_t i = 0; i < gained.size(); ++i)
            gained[i] -= before[i];
        return gained;
    }

    void startQuietlyAgain() {
        if (!isRunning())
            startQuietly();
    }

    // Lost on its last move, with the revive offer open.
    int loseClassicGame() {
        bot::openClassic(*this, 3);
        EXPECT_EQ(bot::Bot(*this).playToEnd().state, bot::State::Lost);
        waitFor("ReviveDialog");
        wait(0.3);
        return GameData::getInstance()->getCurScoreNum();
    }
};

} // namespace

TEST_F(VideoCloseTest, TheShopsPackIsPaidWithItsDailyCount) {
    data.write("db/shop.json", R"({"shop": [
      {"ID": 1, "shoptype": 1, "gifttype": 2, "expendtype": 3, "switch": 1, "icon1": "coins_1.png",
       "goldreward": 150, "daoju1": 3, "daoju1reward": 2, "dailylimit": 10, "totallimit": -1}
    ]})");
    for (const double moment : kMoments) {
        SCOPED_TRACE(moment);
        startQuietlyAgain();
        const auto [coins, rotate, refresh, bombs] = holdings();
        const int left = GameShopData::getInstance()->getLimit(ShopLimit::Daily, kPack);
        const int counted = stored("today_bomb_get_count");
        open("btn_store");
        tap(buyButton(kPack));
        watchAndCloseAfter(moment);
        EXPECT_EQ(holdings(), (Holdings{coins + 150, rotate, refresh, bombs + 2}));
        EXPECT_EQ(GameShopData::getInstance()->getLimit(ShopLimit::Daily, kPack), left - 1);
        EXPECT_EQ(stored("today_bomb_get_count"), counted + 2);
    }
}

TEST_F(VideoCloseTest, TheCoinGiftIsPaid) {
    for (const double moment : kMoments) {
        SCOPED_TRACE(moment);
        startQuietlyAgain();
        const int coins = stored("userCoin");
        open("btn_admob");
        tap("btn_watch");
        watchAndCloseAfter(moment);
        EXPECT_EQ(stored("userCoin"), coins + WatchAdmobLayer::kVideoCoins);
    }
}

TEST_F(VideoCloseTest, TheWheelsVideoSpinPaysOnePrize) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(describe(ending));
        startQuietlyAgain();
        const Holdings before = holdings();
        const int spins = stored("LuckySpin_dailyCount");
        open("spin_btn");
        waitFor("btn_spin");
        tap("btn_spin");
        forget();
        report(kWatched);
        endAfter(ending);
        EXPECT_TRUE(kSpinPrizes.contains(gainedSince(before)));
        EXPECT_EQ(stored("LuckySpin_dailyCount"), spins + 1);
        EXPECT_EQ(countEvents("LuckySpin_count_ad"), 1);
    }
}

// Each start is on a day of its own, with its free spin.
TEST_F(VideoCloseTest, TheWheelsFreeSpinIsUsedUpWithItsPrize) {
    int day = 0;
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(describe(ending));
        ++day;
        if (isRunning())
            stop();
        setDate(2024, 3, day);
        startAtHome();
        waitFor("LuckySpinLayer", 1);
        wait(0.6);
        const Holdings before = holdings();
        forget();
        const engine::Vec2 spin = find("btn_spin")->worldPosition();
        down(spin);
        up(spin);
        endAfter(ending, false);
        EXPECT_TRUE(kSpinPrizes.contains(gainedSince(before)));
        EXPECT_EQ(stored("LuckySpin_dailyCount"), 1);
        EXPECT_EQ(stored("LuckySpin_last_day"), 20240300 + day);
        EXPECT_EQ(stored("202403_spin") & (1 << day), 1 << day);
        EXPECT_FALSE(LuckySpinMgr::getInstance()->hasFreeSpin());
        EXPECT_EQ(countEvents("LuckySpin_count_free"), 1);
        wait(1);
        EXPECT_FALSE(isShown("LuckySpinLayer")) << "it came back";
    }
}

// The revived game is saved with its cleared board and its revive, and the next start plays it on.
TEST_F(VideoCloseTest, ARevivedGameIsResumed) {
    answer("isRewardedAdLoaded", true);
    for (const double moment : kMoments) {
        SCOPED_TRACE(moment);
        const int score = loseClassicGame();
        const int revives = stored("all_revive_times");
        const int played = GameData::getInstance()->getGamePlayedTimes();
        tap(kReviveButton);
        watchAndCloseAfter(moment);
        EXPECT_EQ(stored("use_revive_times"), 1);
        EXPECT_EQ(stored("all_revive_times"), revives + 1);
        EXPECT_EQ(GameData::getInstance()->getGamePlayedTimes(), played) << "the game was counted as over";
        ASSERT_TRUE(data.has(savefile::classicGame));

        tap("btn_play");
        waitForScreen(eSceneType::Game);
        wait(1);
        EXPECT_EQ(GameData::getInstance()->getCurScoreNum(), score);
        EXPECT_FALSE(GameData::getInstance()->getIsGameOver());
        EXPECT_FALSE(isShown("ReviveDialog"));
    }
}

TEST_F(VideoCloseTest, TheGamesPowerForAVideoIsPaid) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(describe(ending));
        bot::openClassic(*this, 5);
        const int rotations = stored("rotate_num");
        const int counted = stored("today_rotate_get_count");
        wait(3);
        tap(find<RetatePowerBtn>()->worldPosition() + Vec2(84, 21));
        wait(0.5);
        tap(kOfferButton);
        wait(0.3);
        report(kWatched);
        endAfter(ending);
        EXPECT_EQ(stored("rotate_num"), rotations + 1);
        EXPECT_EQ(stored("today_rotate_get_count"), counted + 1);
    }
}
