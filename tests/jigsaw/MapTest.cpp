/*
 * Drives the jigsaw map from the home screen and checks which levels can be played, how the timed
 * lock opens the next one, and what the map shows. Two stored numbers set the scene: the record
 * level, which is the next to solve, and the lock level, the first that is still shut. When the
 * record reaches the lock, a one-minute countdown runs under that level, and its end or a watched
 * video moves the lock on by one. Time is simulated, so the tests wait in game time or move the
 * clock with skip, and then read the store and the nodes on screen.
 */
#include "MapTest.h"
#include "engine/core/Clock.h"
#include "jigsaw/JigsawMapList.h"

using namespace engine;

namespace {

constexpr char kBurst[] = "img/game/block/burst.png";

class JigsawMap : public MapTest {
protected:
    using Levels = std::vector<int>;

    // The ring is a child of the level's counter, whose tag is the level number. The list is empty
    // when the selected level is out of sight or nothing is selected.
    Levels ringed() const {
        Levels levels;
        for (const Node* ring : findAll("ring"))
            levels.push_back(ring->parent()->tag());
        return levels;
    }

    // The countdown hangs 67 units below the counter of the level it belongs to; the tolerance
    // absorbs float rounding. level() throws when that level is not in sight, so scroll to it
    // first.
    bool countsDownUnder(int number) const {
        const Vec2 gap = level(number)->worldPosition() - find("JigsawLockTime")->worldPosition();
        return std::abs(gap.x) < 0.1f && std::abs(gap.y - 67) < 0.1f;
    }

    // What the countdown shows, in seconds.
    int countdown() const {
        // "1:00" gives 1 * 60 + 0 = 60, and "0:05" gives 5.
        const std::string shown = textOf("time");
        const std::size_t colon = shown.find(':');
        return std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + 1));
    }

    // Moves the clock to that many seconds since the epoch.
    void skipTo(std::int64_t moment) { skip(static_cast<double>(moment - Clock::now())); }

    // A run that has come home, and opens the map when the clock shows `moment`.
    void openMapAt(std::int64_t moment) {
        // Record and lock are equal and the stored time is 0, so no wait is under way. The clock
        // moves after home is up and before the map opens, which makes the map begin a full wait
        // at `moment`.
        put("JigsawRecordLevel", 9);
        put("jigsaw_lock_lv", 9);
        put("jigsaw_lock_time", 0);
        startAtHome();
        skipTo(moment);
        tap("btn_jigsaw");
        waitForScreen(eSceneType::JigsawMap);
        wait(0.5);
    }

    // The wait for level 9 ends at `due`, give or take the countdown's second, and level 10 waits next.
    void expectLevel9OpensAt(std::int64_t due) {
        // Leaves the map open with level 10 counting down. The stored lock is polled for up to 70
        // seconds, ten more than a whole wait, so a wait that runs too long fails on the clock
        // comparison or on the timeout.
        EXPECT_NEAR(countdown(), due - Clock::now(), 1);
        waitUntil([&] { return stored("jigsaw_lock_lv") == 10; }, 70);
        EXPECT_NEAR(Clock::now(), due, 1.5);
        EXPECT_EQ(countdown(), 60);
        wait(1);
        EXPECT_TRUE(isShown("btn_paly"));
        EXPECT_TRUE(countsDownUnder(10));
    }

    // Positive is toward the later levels. The finger stays beside the road.
    void scroll(int screens) {
        // Each step is one drag over 800 units at x = 30; a negative count drags the other way.
        // The second afterwards lets the list come to rest before positions are read.
        for (int i = 0; i < std::abs(screens); ++i)
            drag({30, screens > 0 ? 1200 : 400}, {30, screens > 0 ? 400 : 1200});
        wait(1);
    }
};

TEST_F(JigsawMap, APlayerReachesTheLockAndOpensOneLevelByWaitingAndOneByAVideo) {
    // Solving level 8 raises the record to 9, which meets the lock and starts the wait.
    openMap(8, 9);
    tap("btn_paly");
    ASSERT_EQ(enteredLevel(), 8);
    solve();
    tap("btn_continue");
    waitForScreen(eSceneType::JigsawMap);
    wait(0.6);

    EXPECT_FALSE(isShown("btn_paly"));
    EXPECT_EQ(textOf("lockLv"), "9");
    EXPECT_TRUE(textOf("text").starts_with("Don’t want to wait?"));
    EXPECT_TRUE(countsDownUnder(9));
    EXPECT_EQ(ringed(), Levels{});
    tap(level(9));
    wait(1);
    ASSERT_EQ(currentScreen(), eSceneType::JigsawMap);

    // Four seconds after 0:05 about one second is left, and the video must still be on offer; the
    // burst follows when the wait runs out.
    waitUntil([&] { return textOf("time") == "0:05"; }, 60);
    wait(4);
    EXPECT_TRUE(isShown("btn_watch"));
    waitFor(kBurst, 3.5);
    EXPECT_EQ(find(kBurst)->worldPosition(), level(9)->worldPosition());
    // The next wait starts at once under level 10, while level 9 is now open and selected.
    EXPECT_EQ(textOf("time"), "1:00");
    EXPECT_TRUE(countsDownUnder(10));
    EXPECT_EQ(ringed(), Levels{9});

    tap("btn_paly");
    ASSERT_EQ(enteredLevel(), 9);
    solve();
    tap("btn_continue");
    waitForScreen(eSceneType::JigsawMap);
    wait(0.6);
    answer("isRewardedAdLoaded", true);
    tap("btn_watch");
    EXPECT_EQ(countCalls("showRewardedAd"), 1);
    report("onRewardedAdCompleteed");
    waitFor(kBurst, 1);
    EXPECT_EQ(countEvents("jigsaw_reward_ad_succeed"), 1);
    // The wait moved the lock from 9 to 10 and the video moves it to 11, so level 10 can be played
    // without waiting.
    EXPECT_EQ(stored("jigsaw_lock_lv"), 11);
    EXPECT_EQ(textOf("time"), "1:00");
    EXPECT_TRUE(countsDownUnder(11));
    EXPECT_EQ(ringed(), Levels{10});
    tap(level(10));
    EXPECT_EQ(enteredLevel(), 10);
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(JigsawMap, OnlyReachedLevelsAreSelectedAndASecondTapPlays) {
    openMap(9, 9);
    // Tapping a locked level must not take the selection from the lock, so the video offer stays.
    tap(level(10));
    EXPECT_TRUE(isShown("btn_watch"));

    // A shaking finger still taps; a drag does not.
    const Vec2 eight = level(8)->worldPosition();
    down(eight);
    // Fifteen moves of 1.5 units add up to 22.5, still within a tap; the drag of 50 further down
    // is beyond it.
    for (int step = 1; step <= 15; ++step)
        move(eight + Vec2(0, 1.5f * step));
    up(eight + Vec2(0, 22.5f));
    frames(2);
    EXPECT_EQ(ringed(), Levels{8});
    EXPECT_FALSE(isShown("btn_watch") || isShown("text_panel") || isShown("btn_light"));
    // Level 8 is ringed by now, so a drag mistaken for a tap would enter it.
    drag(eight, eight + Vec2(0, 50));
    wait(1);
    ASSERT_EQ(currentScreen(), eSceneType::JigsawMap);

    tap(level(8));
    EXPECT_EQ(enteredLevel(), 8);
}

TEST_F(JigsawMap, NoVideoOrACancelledOneLeavesTheLevelLocked) {
    openMap(9, 9);
    tap("btn_watch");
    // No video is loaded here: the tap is answered with a toast, and no video is requested from
    // the platform.
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(countCalls("showRewardedAd"), 0);

    answer("isRewardedAdLoaded", true);
    for (const char* outcome : {"onRewardedAdCanceled", "onRewardAdsFailShow"}) {
        tap("btn_watch");
        report(outcome);
        wait(1);
    }
    // The refused tap counts as a watch too, which makes three, but only the two videos that were
    // shown count as failed.
    EXPECT_EQ(countEvents("jigsaw_reward_watch"), 3);
    EXPECT_EQ(countEvents("jigsaw_reward_ad_fail"), 2);
    EXPECT_EQ(stored("jigsaw_lock_lv"), 9);
    EXPECT_TRUE(isShown("btn_watch"));
}

TEST_F(JigsawMap, AWaitThatEndsDuringTheVideoDoesNotLetALevelBeSkipped) {
    openMap(9, 9);
    answer("isRewardedAdLoaded", true);
    tap("btn_watch");
    // The wait ends under the video and moves the lock to 10; the reward then opens one more, 11.
    // Level 9 must stay the selected one, or the player would be carried past a level not yet
    // solved.
    skip(61);
    wait(1.1);
    report("onRewardedAdCompleteed");
    wait(1);
    EXPECT_EQ(stored("jigsaw_lock_lv"), 11);
    EXPECT_EQ(ringed(), Levels{9});
    tap(level(9));
    EXPECT_EQ(enteredLevel(), 9);
}

TEST_F(JigsawMap, TheWaitGoesOnOutOfSightAndEndsFourLevelsAhead) {
    openMap(9, 9);
    // Far enough to take level 9 and its countdown out of view. The lock must open all the same,
    // but without a burst, as there is nothing in sight to burst.
    scroll(4);
    EXPECT_FALSE(isShown("JigsawLockTime"));
    skip(61);
    wait(1.1);
    EXPECT_TRUE(isShown("btn_paly"));
    EXPECT_FALSE(isShown(kBurst) || isShown("JigsawLockTime"));
    EXPECT_EQ(ringed(), Levels{});

    scroll(-4);
    EXPECT_TRUE(countsDownUnder(10));
    EXPECT_EQ(ringed(), Levels{9});
    // An hour holds sixty waits, yet the lock stops at 13, four past the record of 9, and no
    // further countdown is shown.
    skip(3600);
    wait(1.1);
    EXPECT_EQ(stored("jigsaw_lock_lv"), 13);
    EXPECT_FALSE(isShown("JigsawLockTime"));
}

// The seconds since 1970 outgrow 32 bits on 19 January 2038, and 32 unsigned bits in February 2106.
constexpr std::int64_t k2038 = std::int64_t{1} << 31;
constexpr std::int64_t k2106 = std::int64_t{1} << 32;
// Leap days are left out, which is close enough here: k2038 less twelve of these falls on 22
// January 2026.
constexpr std::int64_t kYear = 365 * 86400;

// A wait ends a minute after it began, before 2038, after it and across it, whether the map stays open or the
// game is closed meanwhile; a clock set back makes the player wait once more, one set forward opens what fell
// due.
TEST_F(JigsawMap, AWaitEndsOnTimeBeforeAndAfter2038AndAcrossIt) {
    const struct {
        const char* what;
        std::int64_t begins;
        // 0 when the map stays open; below 0, the clock is set back.
        double closedFor;
    } cases[] = {
        {"in 2026", k2038 - 12 * kYear, 30},
        {"in 2040", k2038 + 2 * kYear, 30},
        {"across 2038, the map open", k2038 - 30, 0},
        {"across 2038, the game closed", k2038 - 30, 40},
        {"across 2106, the game closed", k2106 - 30, 40},
        {"after 2038, the clock set back before it", k2038 + 30, -3600},
        {"due before 2038, the clock set forward a day past it", k2038 - 100, 86400},
    };
    for (const auto& [what, begins, closedFor] : cases) {
        SCOPED_TRACE(what);
        openMapAt(begins);
        ASSERT_EQ(countdown(), 60);
        // Read once the countdown shows 60, so `began` marks the start of the wait to within a
        // second.
        const std::int64_t began = Clock::now();
        if (closedFor != 0) {
            stop();
            skip(closedFor);
            // Record and lock are stored as 9 again but the wait's own time is left alone, so the
            // map has to go on from what it saved before the stop.
            openMap(9, 9);
        }
        // Only the case of a day is longer than this. So much time opens four levels at once, 9 to
        // 12, and the lock rests at 13.
        if (closedFor > 180) {
            EXPECT_EQ(stored("jigsaw_lock_lv"), 13);
            EXPECT_FALSE(isShown("JigsawLockTime"));
        } else {
            // In the case across 2038 with the game closed for 40 seconds, the wait begins at
            // k2038 - 30, the map is back at about k2038 + 10, and level 9 opens at k2038 + 30.
            // After a clock set back, a full minute counts from the reopening instead.
            expectLevel9OpensAt(closedFor < 0 ? Clock::now() + 60 : began + 60);
        }
        stop();
    }
}

// What older builds stored: a due time in seconds, cut to 32 bits from 2038 on, or 0 for no timer.
TEST_F(JigsawMap, AWaitThatAnOlderBuildBeganEndsOnTime) {
    for (const std::int64_t at : {k2038 - 12 * kYear, k2038 + 2 * kYear}) {
        for (const bool timer : {true, false}) {
            SCOPED_TRACE(testing::Message() << at << (timer ? "" : ", no timer"));
            skipTo(at);
            const std::int64_t due = Clock::now() + 60;
            // In 2040 the cast wraps round: 2147483648 + 63072060 is stored as about -2084411588.
            // The map must still recognise this as a time one minute ahead, and not as one long
            // past.
            put("jigsaw_lock_time", timer ? static_cast<std::int32_t>(due) : 0);
            openMap(9, 9);
            expectLevel9OpensAt(timer ? due : Clock::now() + 60);
            stop();
        }
    }
}

// The wait began under a clock that was years ahead; the next start is under the right one.
TEST_F(JigsawMap, AClockPutBackAfterTheWaitBeganMakesThePlayerWaitOnceMore) {
    setDate(2030, 3, 5);
    openMap(9, 9);
    EXPECT_EQ(textOf("time"), "1:00");
    stop();

    setDate(2024, 3, 5);
    openMap(9, 9);
    const std::time_t opened = Clock::now();
    EXPECT_EQ(textOf("time"), "1:00");
    // The stored due time must have been replaced too, not just the text: left in 2030, it would
    // keep the level shut for years.
    EXPECT_LE(stored("jigsaw_lock_time") - opened, 60);
    waitUntil([&] { return textOf("time") == "0:01"; }, 60);
    EXPECT_TRUE(isShown("btn_watch"));
    waitFor(kBurst, 2);
    EXPECT_NEAR(Clock::now() - opened, 60, 1);
    EXPECT_EQ(stored("jigsaw_lock_lv"), 10);
    tap("btn_paly");
    EXPECT_EQ(enteredLevel(), 9);
}

TEST_F(JigsawMap, ACountdownOnScreenShowsNoMoreThanOneWaitWhenTheClockGoesBack) {
    openMap(9, 9);
    skip(30);
    wait(1);
    EXPECT_EQ(textOf("time"), "0:29");
    // Measured by the clock alone, 3629 seconds would now be left; the display is held to one wait
    // of 60.
    skip(-3600);
    wait(1);
    EXPECT_EQ(textOf("time"), "1:00");
    // The wait was begun anew by the clock going back, so 61 seconds are enough to end it.
    skip(61);
    wait(1);
    EXPECT_EQ(stored("jigsaw_lock_lv"), 10);
    EXPECT_TRUE(isShown("btn_paly"));
}

TEST_F(JigsawMap, RoadsArePavedUpToTheRecordAndEndAtTheLastLevel) {
    // A road picture comes in a left and a right form; both are added up.
    const auto count = [&](const std::string& look) {
        return findAll("img/jigsaw_map/" + look + "_left.png").size() +
               findAll("img/jigsaw_map/" + look + "_right.png").size();
    };
    openMap(3, 9);
    // With the record at 3, levels 1 and 2 are passed, one stretch of road is lit, and one plain
    // stretch is in view.
    EXPECT_EQ(count("road"), 1u);
    EXPECT_EQ(findAll("img/jigsaw_map/road_lit_left.png").size(), 1u);
    EXPECT_EQ(findAll("passed").size(), 2u);
    EXPECT_TRUE(isShown("img/ikon/img_01.png") && isShown("img/ikon/img_04.png"));

    scroll(9);
    EXPECT_EQ(count("road") + count("road_lit") + findAll("passed").size(), 0u);
    // Each map item carries four tracks, except that nothing leads on from the last level; hence
    // one fewer.
    EXPECT_EQ(count("track"), 4 * findAll("JigsawMapItem").size() - 1);
    EXPECT_TRUE(isShown("img/ikon/img_20.png"));
}

// From the first lock to the last level, on a short screen and a tall one, the map opens with the record
// level in sight, in the middle of the view unless it is the end of the road, and the countdown of its lock
// above the offer's bubble.
TEST_F(JigsawMap, OpensWithTheRecordLevelInTheMiddleAndItsCountdownInSight) {
    // The fixture's own table ends at level 40, too short for records up to 200.
    data.remove(kLevelFile);
    for (const int height : {1280, 1600})
        for (const int record : {9, 40, 121, 185, 200}) {
            SCOPED_TRACE(testing::Message() << "720x" << height << ", record " << record);
            setScreenSize(720, height);
            openMap(record, record);
            wait(0.5);
            const Rect view = find<JigsawMapList>()->worldBox();
            const Rect countdown = find("time")->worldBox();
            EXPECT_TRUE(view.contains(level(record)->worldBox().middle()) &&
                        view.contains(countdown.middle()));
            if (record < 200) {
                EXPECT_NEAR(level(record)->worldPosition().y, view.middle().y, 40);
            }
            EXPECT_GT(countdown.y, find("text_panel")->worldBox().top());
            stop();
        }
}

TEST_F(JigsawMap, WithEveryLevelDoneTheLastIsSelected) {
    // A record one past the last level means that all are solved; the selection must fall back to
    // level 40 and still be playable.
    openMap(kLevels + 1, kLevels + 1);
    EXPECT_EQ(ringed(), Levels{kLevels});
    tap("btn_paly");
    EXPECT_EQ(enteredLevel(), kLevels);
}

TEST_F(JigsawMap, TheCoinGiftTheBackKeyAndTheWayHome) {
    answer("isRewardedAdLoaded", true);
    openMap(1, 9);
    tap("btn_add");
    wait(0.6);
    // The back key closes the top dialog and must not open the quit dialog in the same press. With
    // nothing open the next press opens that one, and a third closes it.
    back();
    wait(0.6);
    EXPECT_FALSE(isShown("WatchAdmobLayer") || isShown("QuitLayer"));
    back();
    EXPECT_TRUE(isShown("QuitLayer"));
    back();
    wait(0.6);

    tap("btn_add");
    wait(0.6);
    tap("btn_watch");
    report("onRewardedAdCompleteed");
    wait(3);
    // The fixture's 100 coins and 30 for the video.
    EXPECT_EQ(textOf("coin_num"), "130");

    tap("btn_home");
    waitForScreen(eSceneType::Home);
}

TEST_F(JigsawMap, WhoeverHasSeenTheMapIsNotCompensatedForItsLevels) {
    put("JigsawRecordLevel", 5);
    startAtHome();
    wait(1);
    // The fixture stores false, and the flag is raised only after home has been up for a second,
    // so the visit to the map lies between it and the next time home opens.
    put("jigsaw_compensate", true);
    tap("btn_jigsaw");
    waitForScreen(eSceneType::JigsawMap);
    wait(0.5);
    tap("btn_home");
    waitForScreen(eSceneType::Home);
    wait(2);
    EXPECT_FALSE(isShown("WatchAdmobLayer"));
}

TEST_F(JigsawMap, InArabicTheLevelStandsLeftOfItsCaption) {
    answer("getCurrentLanguage", "ar");
    openMap(12, 12);
    // The number's right edge lies before the caption's left edge, so they neither swap places nor
    // overlap.
    EXPECT_LT(find("lockLv")->box().right(), find("icon_label")->box().x);

    // Selecting a reached level brings up the play button, whose number is the last child beside
    // the caption picture.
    tap(level(11));
    const Node* caption = find("img");
    EXPECT_LT(caption->parent()->children().back()->box().right(), caption->box().x);
}

} // namespace
