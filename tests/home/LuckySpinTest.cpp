/*
 * Spins the lucky wheel and compares three things that have to agree: the prize stored, the
 * segment under the pointer and the amounts that the labels count up to. The first spin of a day
 * is free, and later ones are paid for with a video, whose outcome the test reports itself. A spin
 * is over when btn_spin is shown again, so tests wait for that button before they go on. Others
 * move the clock, quit or kill the application to see that neither a prize nor a free spin is lost
 * or given twice.
 */
#include "HomeTest.h"
#include "home/LuckySpinMgr.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

namespace {

class LuckySpinTest : public HomeTest {
public:
    void startAtWheel() {
        startAtHome();
        waitFor("LuckySpinLayer", 1);
        wait(0.6);
    }
    void spinForVideo() {
        tap("btn_spin");
        endVideo(kWatched);
    }
    static bool hasFreeSpin() { return LuckySpinMgr::getInstance()->hasFreeSpin(); }
    // A prize is either one power or one of four coin amounts, never both. From {30, 1, 0, 0},
    // holding {130, 1, 0, 0} passes with 100 coins more; {130, 2, 0, 0} fails, since a power came
    // along with coins. No gain at all fails too, as 0 is not in the set.
    static bool holdsOnePrizeMore(const Holdings& before) {
        auto [coins, rotate, refresh, bomb] = holdings();
        coins -= before[0];
        const int powers = rotate + refresh + bomb - before[1] - before[2] - before[3];
        return powers == 1 ? coins == 0 : powers == 0 && std::set{25, 50, 100, 500}.contains(coins);
    }
    static bool holdsOnePrize() { return holdsOnePrizeMore({}); }
};

} // namespace

TEST_F(LuckySpinTest, EverySegmentPaysWhatItShows) {
    startAtWheel();
    // The second tap must neither spin again nor ask for a video.
    tapTwice(find("btn_spin"));
    expectHonestSpin({});
    EXPECT_EQ(countCalls("showRewardedAd"), 0);

    std::set<long> restingAngles;
    // Spins until the wheel has rested at eight different angles. The rarest segment has a weight
    // of 25 in 505, about one spin in 20, so 200 spins leave ample room.
    for (int spins = 0; restingAngles.size() < 8; ++spins) {
        ASSERT_LT(spins, 200);
        const Holdings before = holdings();
        spinForVideo();
        expectHonestSpin(before);
        // The remainder drops whole turns, so that one segment does not count as several angles.
        restingAngles.insert(std::lround(find("item")->parent()->rotation()) % 360);
    }
    EXPECT_EQ(stored("today_rotate_get_count"), 0);
}

TEST_F(LuckySpinTest, SegmentsComeUpByTheirWeights) {
    startQuietly();
    // The weights add up to 505, so 505 * 400 draws should give each segment 400 times its weight:
    // 10,000 for the first. The tolerance of 800 is two units of weight.
    constexpr std::array kWeights{25, 80, 80, 60, 100, 40, 80, 40};
    constexpr int kRounds = 400;
    std::array<int, 8> draws{};
    for (int i = 0; i < 505 * kRounds; ++i)
        ++draws.at(LuckySpinMgr::getInstance()->getRandomReward().wheelIndex);
    for (int segment = 0; segment < 8; ++segment)
        EXPECT_NEAR(draws[segment], kWeights[segment] * kRounds, 2 * kRounds) << segment;
}

TEST_F(LuckySpinTest, TheFreeSpinReturnsOnALaterDayWhichReportsTheCountOnce) {
    setDate(2024, 3, 31);
    startAtWheel();
    tap("btn_spin");
    waitFor("btn_spin");
    spinForVideo();
    waitFor("btn_spin");
    // The month keeps one bit for each day with a spin. Day 31 takes the sign bit of the stored
    // int, hence the unsigned shift and the cast.
    EXPECT_EQ(stored("202403_spin"), static_cast<int>(1u << 31));

    // Neither the same day nor a clock set back by one day may give another free spin.
    for (const int day : {31, 30}) {
        setDate(2024, 3, day);
        restart();
        EXPECT_FALSE(hasFreeSpin()) << day;
    }
    setDate(2024, 4, 1);
    // The second start on the new day must not report the two spins of the day before again.
    restart();
    restart();
    EXPECT_TRUE(hasFreeSpin());
    EXPECT_EQ(countEvents("LuckySpin_dailyCount_2"), 1);
}

// The free spin was taken under a clock years ahead, which has since been put right: the next is due on the
// next day, and going back to the day of the spin does not give it again.
TEST_F(LuckySpinTest, AClockPutBackHoldsTheFreeSpinBackForOneDayAtMost) {
    setDate(2030, 3, 5);
    startAtWheel();
    tap("btn_spin");
    waitFor("btn_spin");

    // The order matters: each start finds what the one before has stored. All of them are in
    // March, so only year and day are listed.
    const struct {
        int year, day;
        bool free;
    } starts[] = {{2024, 5, false}, {2030, 5, false}, {2024, 6, true}};
    for (const auto& [year, day, free] : starts) {
        setDate(year, 3, day);
        restart();
        wait(1);
        EXPECT_EQ(isShown("LuckySpinLayer"), free) << year << " " << day;
    }
    // The stored day has been drawn back from 2030 to the corrected date, which is why the spin is
    // free on the 6th and not years later.
    EXPECT_EQ(stored("LuckySpin_last_day"), 20240305);
    EXPECT_EQ(countEvents("LuckySpin_dailyCount_1"), 1);
}

TEST_F(LuckySpinTest, AFailedVideoClosesTheWheelAndHomeShowsWhatWasWonBefore) {
    startAtWheel();
    tap("btn_spin");
    waitFor("btn_spin");
    // Goes on until some coins are won, so that the label checked below has more than 0 to show.
    while (stored("userCoin") == 0) {
        spinForVideo();
        waitFor("btn_spin");
    }
    const Holdings won = holdings();

    answer("isRewardedAdLoaded", false);
    tap("btn_spin");
    EXPECT_EQ(countEvents("LuckySpin_ad_noLoading"), 1);
    answer("isRewardedAdLoaded", true);
    for (const char* outcome : {kCancelled, kFailedToShow}) {
        tap("btn_spin");
        endVideo(outcome);
        EXPECT_FALSE(isShown("LuckySpinLayer"));
        EXPECT_EQ(textOf("coin_num"), std::to_string(won[0]));
        // The failure has closed the wheel, so it is opened again for the next round.
        open("spin_btn");
    }
    // No video is running now, so this report must pay nothing, even after time enough for a whole
    // spin.
    endVideo(kWatched);
    wait(10);
    EXPECT_EQ(holdings(), won);
}

TEST_F(LuckySpinTest, ACrashAfterThePrizeIsPaidDoesNotBringTheFreeSpinBack) {
    startAtWheel();
    tap("btn_spin");
    // The kill comes as soon as the holdings change, so the use of the free spin must have been
    // stored by then as well.
    waitUntil([] { return holdings() != Holdings{}; });
    restartAfterKill();
    EXPECT_TRUE(holdsOnePrize());
    EXPECT_FALSE(hasFreeSpin());
}

TEST_F(LuckySpinTest, QuittingWhileItTurnsKeepsThePrizeOfTheVideo) {
    // A count below zero is none.
    put("LuckySpin_dailyCount", -4);
    startQuietly();
    open("spin_btn");
    spinForVideo();
    // Only 0.6 s have passed since the video was reported, so the wheel is still turning.
    restart();
    EXPECT_TRUE(holdsOnePrize());
    EXPECT_EQ(stored("LuckySpin_dailyCount"), 1);
}

TEST_F(LuckySpinTest, AQuickPlayerGetsOneWheelAndAClosingWheelDoesNotSpin) {
    startAtHome();
    open("spin_btn");
    EXPECT_EQ(findAll("LuckySpinLayer").size(), 1u);
    // The wheel is still on the screen while it closes, and its spin button can be tapped.
    tap("btn_close");
    tap("btn_spin");
    waitUntilGone("LuckySpinLayer", 1);
    EXPECT_EQ(holdings(), Holdings{});
    EXPECT_TRUE(hasFreeSpin());
}

// The prize is owned from the frame that draws it, and shown as it arrives: the coin label keeps the old
// balance while the wheel turns and then counts up to the new one, and the power panel counts up from what
// was owned before.
TEST_F(LuckySpinTest, APrizeIsOwnedAsItIsDrawnAndCountedUpAsItArrives) {
    // Strips the grouping commas, so that "3,000" reads as 3000.
    const auto shownCoins = [this] {
        std::string digits = textOf("coin_num");
        std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
        return std::stoi(digits);
    };

    startAtWheel();
    bool sawCoins = false;
    bool sawPower = false;
    // Coins and powers arrive in different ways, so it spins until it has seen one of each, within
    // 40 spins.
    for (int spin = 0; !sawCoins || !sawPower; ++spin) {
        ASSERT_LT(spin, 40);
        const Holdings before = holdings();
        tap("btn_spin");
        // The first spin is free; the others start only with the report of a watched video.
        if (spin > 0) {
            report(kWatched);
            frames();
        }
        ASSERT_TRUE(holdsOnePrizeMore(before));
        const Holdings after = holdings();
        const bool coins = after[0] != before[0];
        (coins ? sawCoins : sawPower) = true;

        std::vector<int> labels;
        std::vector<Texts> panels;
        // Takes a sample of the labels in each frame of 1/60 s until the button is back, and gives
        // up after 20 s.
        for (double turned = 0; !isShown("btn_spin"); turned += 1.0 / 60) {
            ASSERT_LT(turned, 20);
            labels.push_back(shownCoins());
            if (turned < 6) {
                ASSERT_EQ(labels.back(), before[0]) << "at " << turned << " s";
            }
            if (Texts counts = panelCounts(); !counts.empty())
                panels.push_back(counts);
            frames();
        }
        EXPECT_TRUE(std::ranges::is_sorted(labels));
        EXPECT_EQ(shownCoins(), after[0]);
        if (coins) {
            // Three different values mean the old balance, the new one and at least one in
            // between.
            EXPECT_GE(std::set(labels.begin(), labels.end()).size(), 3u) << "it jumped";
        } else {
            ASSERT_FALSE(panels.empty());
            // The panel has to start from the old counts, although the new ones are already
            // stored.
            EXPECT_EQ(panels.front(), countsOf(before));
            EXPECT_EQ(panels.back(), countsOf(after));
        }
    }
}
