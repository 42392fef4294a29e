/*
 * Checks the calendar of daily challenges: the look of each day, the month and day it opens on,
 * the turning of months, the medal after a win, and the trophy room. Tests lay down won days,
 * boards, progress and the date, open the calendar, and read it back through helpers such as
 * `lookOf`, `markedDay` and `litCups`. The date and the challenge key have to be set before
 * `openCalendar`, because they decide what is shown and selected.
 */
#include "ChallengeTest.h"

#include "app/GameData.h"
#include "engine/scene/ProgressNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"

using namespace engine;

namespace {

class Calendar : public ChallengeTest {
protected:
    bool canPlay() const { return find<Button>("btn_play")->isEnabled(); }

    // Sets the key and the winning flag before opening. One opening uses the win up: opened again
    // without this helper, the calendar shows no medal.
    void openAfterWinning(const std::string& key) {
        GameData::getInstance()->setChallengeKey(key);
        GameData::getInstance()->setChallengeWinning(true);
        openCalendar();
    }

    // The date texts under the cups that are lit.
    Texts litCups() const {
        Texts dates;
        const PageView* pages = find<PageView>();
        for (int page = 0; page < pages->pageCount(); ++page) {
            for (int month = 1; month <= 12; ++month) {
                // The paths hold just the month, as each year has a page of its own.
                const auto part = [&](const char* path) {
                    return pages->page(page)->find(format(path, month));
                };
                const bool lit = part("cup_%d/light")->isVisible();
                // Checked for all cups on every call, so a test that only asks for the dates also
                // proves that unlit icons are grey.
                EXPECT_EQ(part("icon_%d")->color(), lit ? kWhite : kGrey);
                if (lit)
                    dates.push_back(part("date_%d")->shownText());
            }
        }
        return dates;
    }
};

TEST_F(Calendar, EachDayShowsItsStateAndOnlyAPlayableOneCanBeSelected) {
    data.write("db/DailyChallenge.txt", dayRecord("2024,3,1", 100) + dayRecord("2024,3,2", 400) +
                                            dayRecord("2024,3,3", 0) + dayRecord("2024,3,5", 100) +
                                            dayRecord("2024,3,6", 100));
    put("challenge_states", wonDays("2024,3", 1, 1));
    put("game_challenge_infos", std::string("2024,3,1;50|2024,3,2;100|2024,3,3;70|2024,3,4;70|2024,3,6;50"));
    openCalendar();

    // Day 1 is won. Day 2 has 100 of 400 and shows 25 percent, while day 3 has a target of 0 and
    // shows none in spite of its 70. Day 4 has progress but no board, and day 6 is still to come.
    EXPECT_EQ(lookOf(1), (DayLook{kWhite, true}));
    EXPECT_EQ(lookOf(2), (DayLook{kWhite, false, 25}));
    EXPECT_EQ(lookOf(3), DayLook{kBrown}) << "no target";
    EXPECT_EQ(lookOf(4), DayLook{kGrey}) << "no board";
    EXPECT_EQ(lookOf(5), DayLook{kWhite}) << "selected";
    EXPECT_EQ(lookOf(6), DayLook{kGrey}) << "tomorrow";

    forget();
    // Tapping day 4 or 6 leaves the mark on 5. The other three taps move it, hence three sounds.
    for (const auto& [tapped, marked] : {std::pair{4, 5}, {6, 5}, {2, 2}, {1, 1}, {3, 3}}) {
        tapDay(tapped);
        EXPECT_EQ(markedDay(), marked);
    }
    EXPECT_EQ(sounds(), Texts(3, "audio/select_day.mp3"));
    // White was only the mark of the selection. Day 2 stays white without it because it has
    // progress.
    EXPECT_EQ(lookOf(5).number, kBrown);
    EXPECT_EQ(lookOf(2).number, kWhite);
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(Calendar, ItOpensOnADayOfTheWindow) {
    struct Case {
        ChallengeDate today;
        const char* key;
        const char* month;
        int marked;
        bool playable, before, next;
    };
    // The window runs from January 2022 to December 2024, and a date outside it opens at the
    // nearer end, where one arrow is missing. A valid key goes before today, and one with an
    // impossible day such as 99 is ignored. A key for 2025 shows its month with nothing selected.
    const Case cases[] = {
        {{2026, 5, 10}, "", "2024-12", 31, true, true, false},
        {{2021, 7, 4}, "", "2022-01", 1, false, false, true},
        {{2024, 3, 5}, "2023,2,28", "2023-02", 28, true, true, true},
        {{2024, 3, 5}, "2023,2,99", "2024-03", 5, true, true, true},
        {{2026, 5, 10}, "2025,1,7", "2025-01", 0, false, true, false},
    };
    startAtHome();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.month);
        setDate(expected.today.year, expected.today.month, expected.today.day);
        GameData::getInstance()->setChallengeKey(expected.key);
        openCalendar();
        EXPECT_EQ(textOf("date_atlas"), expected.month);
        EXPECT_EQ(markedDay(), expected.marked);
        EXPECT_EQ(canPlay(), expected.playable);
        EXPECT_EQ(isShown("btn_before"), expected.before);
        EXPECT_EQ(isShown("btn_next"), expected.next);
    }
}

TEST_F(Calendar, TurningTheMonthLaysItOutFillsItsCupAndClearsTheSelection) {
    setDate(2023, 1, 9);
    put("challenge_states", wonDays("2022,12", 1, 31) + wonDays("2022,11", 1, 6));
    openCalendar();
    const auto placeOf = [&](int day) {
        // The place within the grid as column and row. y grows upwards, so it is turned round to
        // count the rows from the top.
        const Vec2 place = grid().buttonOf(day)->position() / grid().size().extent();
        return std::pair<int, int>(place.x * 7, (1 - place.y) * 6);
    };
    // 1 January 2023 was a Sunday, the first column. 1 December 2022 was a Thursday, column 4, so
    // Sunday the 4th begins the second row.
    EXPECT_EQ(placeOf(1), std::pair(0, 0));

    tap("btn_before");
    EXPECT_EQ(textOf("date_atlas"), "2022-12");
    EXPECT_EQ(placeOf(1), std::pair(4, 0));
    EXPECT_EQ(placeOf(4), std::pair(0, 1));
    EXPECT_EQ(markedDay(), 0);
    // All 31 days are won, so a tip takes the place of the play button. A tap on a won day brings
    // the button back.
    EXPECT_TRUE(isShown("complete_tip") && !isShown("btn_play") && !isShown("ParticleSystem"));
    tapDay(31);
    EXPECT_TRUE(canPlay() && !isShown("complete_tip"));

    tap("btn_before");
    EXPECT_EQ(textOf("status_date"), "6/30");
    // 6 of 30 days are 20 percent.
    EXPECT_FLOAT_EQ(find<ProgressNode>("cup_2022_11.png")->percent(), 20);
    EXPECT_TRUE(isShown("ParticleSystem"));
    // November has 30 days, so the last button of December must be out of sight.
    EXPECT_FALSE(canPlay() || showsText("31"));

    back();
    tap("btn_show");
    waitForScreen(eSceneType::Home);
}

TEST_F(Calendar, TheMedalLandsOnTheWonDayAndTheNextOpenOneIsSelected) {
    put("challenge_states", wonDays("2024,3", 1, 1) + wonDays("2024,3", 4, 4));
    startAtHome();
    openAfterWinning("2024,3,4");
    // The star stays hidden until the medal has reached the day.
    EXPECT_FALSE(lookOf(4).star);
    // Tapped while the medal is under way. The check for 2024-03 further down shows that the month
    // did not turn.
    tap("btn_before");

    waitUntil([&] { return lookOf(4).star; }, 3);
    const Rect star = grid().starOf(4)->worldBox();
    // The medal has to end on the star, less than half a point off and at nearly its width, or the
    // change from one to the other would be seen as a jump.
    EXPECT_LT(glm::distance(find("medal")->worldPosition(), grid().starOf(4)->worldPosition()), 0.5f);
    EXPECT_NEAR(find("medal")->worldBox().size().width, star.size().width, 10);
    EXPECT_EQ(markedDay(), 4);

    waitUntilGone("win", 1);
    EXPECT_EQ(textOf("date_atlas"), "2024-03");
    // Day 1 is won already, so 2 is the first day still open.
    EXPECT_EQ(markedDay(), 2);
    EXPECT_EQ(missing(), Texts{});

    openCalendar();
    EXPECT_FALSE(isShown("win"));
}

TEST_F(Calendar, AWinAsksForARatingAtTheThirdGameAndEveryFifthAfterIt) {
    put("challenge_states", wonDays("2024,3", 1, 2));
    startAtHome();
    // The two won days are added to the classic games, which gives 2, 3, 9, 8 and 13. Of these 3,
    // 8 and 13 are due, but 13 would be the third time on one day. The last total asked at is the
    // 8 stored at the end.
    for (const auto& [classicGames, asks] :
         {std::pair{0, false}, {1, true}, {7, false}, {6, true}, {11, false}}) {
        GameData::getInstance()->setGamePlayedTimes(classicGames);
        openAfterWinning("2024,3,2");
        waitUntilGone("win");
        EXPECT_EQ(isShown("RateLayer"), asks) << classicGames << "; it is asked twice a day at most";
    }
    EXPECT_EQ(GameData::getInstance()->getShowRatePlayedTimes(), 8);
}

TEST_F(Calendar, TheTrophyRoomHasAPageForEachYearAndLightsWhatGameServicesReport) {
    // The place in this list stands for the month counted from January 2022, so a report for "feb"
    // lights 22/02.
    data.write("config/settings.json", R"({"achievementIds": ["jan", "feb"]})");
    put("achievement_info", std::string("cup_2023_04┃April┃┃0┃0┃true"));
    setDate(2023, 6, 1);
    openCalendar();
    forget();
    tap("btn_display");
    EXPECT_EQ(events(), (Texts{"game_open_showroom", "achievement_download"}));
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(find<PageView>()->pageCount(), 2);
    // One page each for 2022 and 2023, opened at the current year.
    EXPECT_EQ(find<PageView>()->currentPage(), 1);
    EXPECT_EQ(litCups(), Texts{"23/04"});

    report("onAchievementInfosCallback", std::string("broken╏feb┃February┃┃0┃0┃true"));
    frames();
    // The entry that cannot be read is skipped, and the cup lit from the store stays lit beside
    // the new one.
    EXPECT_EQ(litCups(), (Texts{"22/02", "23/04"}));

    drag({100, 700}, {650, 700});
    wait(0.5);
    EXPECT_EQ(find<PageView>()->currentPage(), 0);
    tap("btn_achievent");
    EXPECT_EQ(countCalls("showAchievement"), 1);
    tap("btn_close");
    EXPECT_FALSE(isShown("ChallengeCupLayer"));

    setDate(2026, 6, 1);
    tap("btn_display");
    // The page for 2024 takes its pictures from 2022.
    EXPECT_EQ(find<PageView>()->page(2)->find("icon_7")->pictureName(), "cup_2022_7.png");
    EXPECT_EQ(missing(), Texts{});
}

} // namespace
