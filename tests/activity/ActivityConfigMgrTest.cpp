/*
 * Checks how the event schedule takes an announcement, keeps or replaces the saved event, fetches
 * a pack and lists the badges won. A test puts saved values in the store, launches, and reads back
 * the ids, level and history. What was played before has to be written before the launch, since
 * init reads it there. A download is ended by hand, by posting the notice of its outcome.
 */
#include "ActivityTest.h"
#include "app/Notifications.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

using Badges = std::vector<std::vector<int>>;

class ActivityConfigMgrTest : public ActivityTest {
protected:
    // A set is known by the score goal of its only level.
    ActivityConfigMgrTest() {
        // Sets 1 to 5 are the built-in ones and 7 plays the part of a pack's own; 8 and 9 have no
        // file, which the tests on fallbacks rely on.
        for (const std::int16_t set : {1, 2, 3, 4, 5, 7})
            writeSet(set, recordOf({.level = 1, .scoreGoal = set}));
    }

    static int loadedSet() {
        const ActivityConfigInfo* first = schedule().getActivityConfigInfo(1);
        return first ? first->scoreGoal : 0;
    }

    void playedBefore(const char* ids, int level) {
        store().setString("activity_curr_info", ids);
        store().setInt("activity_level_id", level);
        data.write("EventSave.data", "in progress");
    }

    // The saved ids, the level and the history.
    static std::string stored() {
        // The ids are event, pack, level set and version. A past event is one number in the
        // history: 7718 is event 7, played with pack 7 and left at level 18.
        return format("%s %d %s", store().getString("activity_curr_info").c_str(),
                      store().getInt("activity_level_id"),
                      store().getString("activity_history_data").c_str());
    }

    static void endDownload(const char* outcome) {
        schedule().download();
        EXPECT_TRUE(schedule().isDownloading());
        notifications().post(outcome);
    }
};

} // namespace

TEST_F(ActivityConfigMgrTest, ANewBuiltInEventIsTakenAtOnce) {
    playedBefore("7-7-7-1", 18);
    launch("3-1-1");
    EXPECT_EQ(stored(), "3-3-3-1 1 7718");
    EXPECT_EQ(loadedSet(), 3);
    EXPECT_FALSE(committed().has("EventSave.data"));
    EXPECT_TRUE(schedule().isStartActivity());
    EXPECT_EQ(callsTo("doEvent"), Texts{"e_event_remote_get activity_id 3"});
}

TEST_F(ActivityConfigMgrTest, TheSavedEventGoesOnWithItsOwnPackAndSet) {
    // Event 9 runs with the pack of event 4 and set 2, so its third badge is 4003 and not 9003.
    // The announced version 6 is the saved one, which leaves nothing to fetch.
    playedBefore("9-4-2-6", 18);
    launch("9-6-1");
    schedule().download();
    EXPECT_FALSE(schedule().isDownloading());
    EXPECT_EQ(loadedSet(), 2);
    EXPECT_EQ(schedule().getBadgeId(26), 4003);
    EXPECT_EQ(stored(), "9-4-2-6 18 ");
    EXPECT_TRUE(committed().has("EventSave.data"));
}

TEST_F(ActivityConfigMgrTest, AnUnusableOrUntimelyAnnouncementChangesNothing) {
    playedBefore("2-2-2-1", 18);
    // In turn: nothing, a number too few, a letter for a number, an id far too large, a window not
    // yet open, one that closed as 5 March began, and impossible dates.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"3-1", "240301-240401"},
                                                         {"3-x-1", "240301-240401"},
                                                         {"2147483647-1-1", "240301-240401"},
                                                         {"8-1-1", "240306-240401"},
                                                         {"8-1-1", "240301-240305"},
                                                         {"8-1-1", "2147483647-2147483647"}};
    for (const auto& [event, window] : cases) {
        launch(event, window);
        schedule().download();
        EXPECT_FALSE(schedule().isStartActivity() || schedule().isDownloading() ||
                     schedule().canShowTipDialog())
            << event << window;
        EXPECT_EQ(stored(), "2-2-2-1 18 ");
    }
}

TEST_F(ActivityConfigMgrTest, AnEventThatOpensDuringARunWaitsForItsPack) {
    playedBefore("2-2-2-1", 18);
    launch("7-1-1", "240306-240401");
    setDate(2024, 3, 6);
    EXPECT_FALSE(schedule().isStartActivity() || schedule().canShowTipDialog());
    endDownload(notice::activityUpdateSucc);
    EXPECT_TRUE(schedule().isStartActivity());
    EXPECT_EQ(stored(), "7-7-7-1 1 2218");
}

TEST_F(ActivityConfigMgrTest, ANewVersionKeepsTheLevelAndIsFetchedOnce) {
    playedBefore("7-7-7-1", 18);
    launch("7-2-1");
    EXPECT_FALSE(schedule().isStartActivity());
    int finished = 0;
    notifications().observe(this, notice::activityUpdateFinish, [&](Object*) { ++finished; });

    // The second download finds version 2 in place and starts nothing, and the late failure is not
    // taken for an outcome, so the finish is told once.
    endDownload(notice::activityUpdateSucc);
    schedule().download();
    notifications().post(notice::activityUpdateFail);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stored(), "7-7-7-2 18 7718");
    EXPECT_EQ(loadedSet(), 7);
    EXPECT_FALSE(committed().has("EventSave.data") || schedule().isDownloading());
}

TEST_F(ActivityConfigMgrTest, APackIsPlayedWithTheFirstSetOrARandomOneWhenItBringsNone) {
    launch("8-1-1");
    endDownload(notice::activityUpdateSucc);
    EXPECT_EQ(loadedSet(), 1);

    // A last number of 2 draws the set: 7 has a file, yet the loaded one is at most 5. The ids are
    // compared with whichever set came out.
    launch("7-1-2");
    endDownload(notice::activityUpdateSucc);
    EXPECT_LE(loadedSet(), 5);
    EXPECT_EQ(store().getString("activity_curr_info"), format("7-7-%d-1", loadedSet()));
}

TEST_F(ActivityConfigMgrTest, FailedDownloadsGoRoundTheBuiltInSets) {
    playedBefore("2-2-2-1", 13);
    // With the counter at 5, event 8 falls back on pack and set 5, and the counter wraps to 1. One
    // out of range, such as -40, counts as 1. Event 8 was left at level 1 without a badge and so
    // adds nothing to the history.
    store().setInt("activity_loop_id", 5);
    launch("8-1-1");
    endDownload(notice::activityUpdateFail);
    EXPECT_EQ(stored(), "8-5-5-1 1 2213");
    EXPECT_EQ(loadedSet(), 5);
    EXPECT_EQ(store().getInt("activity_loop_id"), 1);

    store().setInt("activity_loop_id", -40);
    launch("9-1-1");
    endDownload(notice::activityUpdateFail);
    EXPECT_EQ(stored(), "9-1-1-1 1 2213");
}

TEST_F(ActivityConfigMgrTest, BadgesAreListedByEventWithTheRunningOneLast) {
    playedBefore("4-4-4-1", 13);
    // A stored level is the one not yet won, and the first badges lie on levels 2 and 12: 7018 has
    // both, 3105 the first, 5502 none. The older entry for the running event 4 gives way to its
    // saved level 13.
    store().setString("activity_history_data", "7018-junk-3105-4403-5502-2147483647");
    launch("4-1-1");
    EXPECT_EQ(schedule().getAllBadgeInfo(), (Badges{{3101}, {7001, 7002}, {4401, 4402}}));
}

TEST_F(ActivityConfigMgrTest, AnEventAboveNineKeepsItsBadgesUnderItsOwnId) {
    playedBefore("12-12-12-1", 3);
    launch("1-1-1");
    launch("1-1-1");
    const ActivityCode badge = ActivityCode::decode(schedule().getAllBadgeInfo().at(0).at(0));
    EXPECT_EQ(std::tie(badge.eventId, badge.activityId, badge.number), std::tuple(12, 12, 1));
}

TEST_F(ActivityConfigMgrTest, TheTimeLeftRoundsItsMinutesUp) {
    launch("1-1-1", "240101-240120");
    const std::pair<int, const char*> cases[] = {{51 * 3600 + 600, "02d 03h"},
                                                 {3 * 3600 + 570, "03h 10m"},
                                                 {4 * 3600 - 30, "04h 00m"},
                                                 {59, "00h 01m"},
                                                 {-5, "00h 00m"}};
    for (const auto& [seconds, text] : cases) {
        // The window ends as 20 January begins, so the seconds count back from there: 4 hours less
        // 30 seconds is 3:59:30, whose minutes round up and carry into 04h 00m.
        setDate(2024, 1, 20, 0, 0, -seconds);
        EXPECT_EQ(schedule().getLastEventsTime(), text);
    }
}

TEST_F(ActivityConfigMgrTest, TheAnnouncementShowsOnceADay) {
    launch("1-1-1");
    EXPECT_TRUE(schedule().canShowTipDialog());
    launch("1-1-1");
    EXPECT_FALSE(schedule().canShowTipDialog());
    setDate(2024, 3, 6);
    EXPECT_TRUE(schedule().canShowTipDialog());
}
