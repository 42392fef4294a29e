/*
 * Checks the manager of the daily challenges against its stored forms: the table of days, the
 * finished days, the saved games and the cups. Most tests write a text or file, call relaunch()
 * and compare what the manager then reports, so data has to be in place before that call. The
 * singleton is fetched anew through days(), and no pointer to a record is kept across a relaunch.
 * Answers of the platform are played in by calling its callbacks directly, and calls to the
 * platform are read back from a record. The last test instead starts the game and lets the splash
 * do the loading.
 */
#include "challenge/DailyChallengeMgr.h"

#include "app/GameData.h"
#include "app/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/KeyValueStore.h"
#include "myad/GameCenterPlatform.h"
#include "support/GameTest.h"
#include "support/StoreTest.h"

using namespace engine;

namespace {

DailyChallengeMgr& days() {
    return *DailyChallengeMgr::getInstance();
}

// boardText("3") is a 3 followed by 99 zeros. A count of 99 makes a board one cell short.
std::string boardText(const std::string& firstCell, int cells = 100) {
    std::string text = firstCell;
    for (int i = 1; i < cells; ++i)
        text += ",0";
    return text;
}

class DailyChallengeMgrTest : public StoreTest {
protected:
    void relaunch() {
        restart();
        days().loadConfig();
    }

    static void finishDays(int year, int month, int count) {
        for (int day = 1; day <= count; ++day)
            days().setChallengeState(DailyChallengeMgr::date_to_key(year, month, day),
                                     DailyChallengeMgr::kFinished);
    }

    // The request goes out first, then the reply is handed in as the platform would deliver it.
    static void answerCups(const std::string& text) {
        days().loadRemoteAchievementInfos();
        GameCenterPlatform::getInstance()->onAchievementInfos(text);
    }

    // The key is year * 100 + month, so February 2022 is 202202. at() throws for a month without
    // an entry.
    static bool hasCup(int monthKey) { return days().getAchievementInfos().at(monthKey).unlocked; }
};

using ChallengeStartUpTest = GameTest;

} // namespace

TEST_F(DailyChallengeMgrTest, TheTableLosesOnlyItsUnreadableDays) {
    // Two records name 2022,3,5 and the later one wins. The line break before its key does no
    // harm.
    packaged.write("db/DailyChallenge.txt", "2022,3,5|" + boardText("1") + "|100;\n2022,3,5|" +
                                                boardText("3") + "|900;2022,3,6|" + boardText("1", 99) +
                                                "|500;2022,3,7|" + boardText("10") +
                                                "|500;2022,3,8|1;99999999999,1,1|1|1;nonsense;");
    relaunch();
    EXPECT_EQ(days().getChallengeInfo("2022,3,5")->score, 900);
    EXPECT_EQ(days().getChallengeInfo("2022,3,5")->board.at(0), 3);
    // A day can be known without a board. 2022,3,6 has 99 cells, 2022,3,7 has a cell of 10, and
    // the last three have no record; they still get an entry, with an empty board.
    for (const char* key : {"2022,3,6", "2022,3,7", "2022,1,1", "2024,2,29", "2024,3,31"})
        EXPECT_TRUE(days().getChallengeInfo(key) && days().getChallengeInfo(key)->board.empty()) << key;
    // 2021,103,5 checks the month's range: packed as year * 100 + month it would be 202100 + 103 =
    // 202203, the same number as March 2022.
    for (const char* key : {"2022,3,8", "2023,2,29", "2024,4,1", "2021,103,5", "2022,3", ""})
        EXPECT_FALSE(days().getChallengeInfo(key)) << key;
}

TEST_F(DailyChallengeMgrTest, FinishedDaysAreStoredAndCounted) {
    // Of these entries just the first survives. The others lack a valid date, a state of 1 or the
    // plain form of key&state.
    store().setString("challenge_states", "2022,3,5&1|garbage|junk&1|2022,2,30&1|2022,3,6&0|2022,3,7&1&1");
    relaunch();
    days().setChallengeState("2024,2,29", 1);
    // The key contains the separator of the list, so storing it would split into two entries at
    // the next load. It has to be refused.
    days().setChallengeState("1|2", 1);
    relaunch();
    EXPECT_EQ(store().getString("challenge_states"), "2022,3,5&1|2024,2,29&1");
    EXPECT_EQ(days().getFinishChallengeCount(), 2);
    EXPECT_EQ(days().getChallengeProgress(2024, 2).finished, 1);
    EXPECT_EQ(days().getChallengeProgress(2024, 2).days, 29);
    EXPECT_EQ(days().getChallengeProgress(2023, 2).days, 28);
}

TEST_F(DailyChallengeMgrTest, ASavedGameComesBackAfterARestartUntilItIsDropped) {
    ChallengeInfo game{"2022,3,5", 1240, std::vector<int>(100), {41, -1, 0}};
    game.board[99] = 2;
    days().setGameChallengeInfo(game.key, game);
    days().setGameChallengeInfo("2022,3,7", ChallengeInfo{"2022,3,7", 300});
    // One byte per cell, then one per tray slot: cell 99 is 02, and 41, -1 and 0 become 29, ff and
    // 00. The explicit length of 4 keeps the final zero byte, which a plain literal would lose.
    EXPECT_EQ(committed().read("challenge20220305"), std::string(99, 0) + std::string("\x02\x29\xff\x00", 4));
    EXPECT_EQ(committed().read("challenge20220307"), std::string(1, 0));

    relaunch();
    // The list in the store carries key and score alone. Board and tray stay in the day's own file
    // until loadGameChallengeDesc() reads it.
    EXPECT_EQ(store().getString("game_challenge_infos"), "2022,3,5;1240|2022,3,7;300");
    days().loadGameChallengeDesc(game.key);
    const ChallengeInfo* saved = days().getGameChallengeInfo(game.key);
    EXPECT_EQ(std::tie(saved->score, saved->board, saved->tray), std::tie(game.score, game.board, game.tray));

    // nullopt drops the game, both its file and its entry in the list. `saved` points to the
    // dropped record and must not be used after this.
    days().setGameChallengeInfo(saved->key, std::nullopt);
    EXPECT_FALSE(committed().has("challenge20220305"));
    EXPECT_EQ(store().getString("game_challenge_infos"), "2022,3,7;300");
}

TEST_F(DailyChallengeMgrTest, AnImpossibleDayFileIsNotLoaded) {
    store().setString("game_challenge_infos", "|junk;5|2022,3,4|2022,3,5;70");
    const std::string cells(100, 1);
    // A valid file has 100 cells and 3 slots, 103 bytes. The first is a byte short; the others
    // have the right length but a slot of 42, a slot of -2 and a cell of 10. Slots of 41 and -1 do
    // load in the test above.
    for (const std::string& file :
         {cells + "\x01\x01", cells + "\x01\x2a\x01", cells + "\xfe\x01\x01", "\x0a" + cells + "\x01\x01"}) {
        data.write("challenge20220305", file);
        relaunch();
        days().loadGameChallengeDesc("2022,3,5");
        EXPECT_TRUE(days().getGameChallengeInfo("2022,3,5")->board.empty());
    }
    // An entry needs both a real date and a score: "junk;5" fails the first, "2022,3,4" the
    // second.
    EXPECT_FALSE(days().getGameChallengeInfo("junk") || days().getGameChallengeInfo("2022,3,4"));
}

TEST_F(DailyChallengeMgrTest, DatesAreClampedIntoTheWindow) {
    const std::pair<ChallengeDate, ChallengeDate> cases[] = {
        {{2021, 12, 31}, {2022, 1, 1}}, {{2023, 5, 31}, {2023, 5, 31}}, {{2025, 1, 10}, {2024, 12, 31}}};
    // The pair is copied, because formatValidDate() changes its arguments in place.
    for (auto [date, clamped] : cases) {
        DailyChallengeMgr::formatValidDate(date.year, date.month, date.day);
        EXPECT_EQ(date, clamped);
    }
    EXPECT_FALSE(days().isValidLastMonth(2022, 1) || days().isValidNextMonth(2024, 12));
    // What counts is the month arrived at, not the one left: January 2025 lies outside the window,
    // but the month before it is the window's last.
    EXPECT_TRUE(days().isValidLastMonth(2025, 1) && days().isValidNextMonth(2021, 12));
    EXPECT_EQ(days().getYearCups(2026), "textures/cup2024.plist");
}

TEST_F(DailyChallengeMgrTest, AnEventNamesItsDayOrElseTheOneInPlay) {
    // No key is given and none is in play yet, so this event is not sent at all.
    days().doChallengeEvent("challenge_fail", "");
    GameData::getInstance()->setChallengeKey("2023,11,2");
    days().doChallengeEvent("challenge_start", "2022,3,5");
    // "2022,3" lacks a day, so the event falls back to the day in play.
    days().doChallengeEvent("challenge_success", "2022,3");
    EXPECT_EQ(callsTo("doEvent"), (Texts{"challenge_start_2022_03_05", "challenge_success_2023_11_02"}));
}

TEST_F(DailyChallengeMgrTest, AFinishedMonthWinsItsCupOnceAndForGood) {
    // The ids count months from January 2022, so "feb" is February 2022. A month past the end of
    // the list gets a made-up id, as December 2024 gets cup_2024_12.
    packaged.write("config/settings.json", R"({"achievementIds": ["jan", "feb"]})");
    finishDays(2022, 2, 27);
    EXPECT_FALSE(days().tryUnlockAchievement("2022,2,27"));
    finishDays(2022, 2, 28);
    EXPECT_TRUE(days().tryUnlockAchievement("2022,2,28"));
    EXPECT_TRUE(days().unlockAchievement(2024, 12));
    EXPECT_FALSE(days().unlockAchievement(2025, 1));

    relaunch();
    EXPECT_TRUE(hasCup(202202) && hasCup(202412));
    EXPECT_FALSE(days().tryUnlockAchievement("2022,2,28"));
    EXPECT_EQ(callsTo("unlockAchievement"), (Texts{"feb", "cup_2024_12"}));

    // A remote "false" must not take back a cup that was won here.
    answerCups("feb┃February┃All days┃0┃0┃false");
    relaunch();
    EXPECT_TRUE(hasCup(202202));
}

TEST_F(DailyChallengeMgrTest, ACupFromGameServicesFinishesItsMonth) {
    packaged.write("config/settings.json", R"({"achievementIds": ["jan", "feb", "mar"]})");
    int updates = 0;
    notifications().observe(this, notice::updateAchievementInfos, [&](Object*) { ++updates; });
    // Records are split at ╏ and fields at ┃. January has a field too few, "who" is no known id,
    // and "True" is not "true". March counts although its "x" is no number; it is stored as 0.
    answerCups("jan┃a┃b┃1┃true╏╏who┃a┃b┃1┃2┃true╏feb┃a┃b┃1┃2┃True╏mar┃March┃All days┃7┃x┃true");
    EXPECT_EQ(updates, 1);

    relaunch();
    EXPECT_FALSE(hasCup(202201) || hasCup(202202));
    // The 31 days of March, finished by the cup alone.
    EXPECT_EQ(days().getFinishChallengeCount(), 31);
    EXPECT_TRUE(
        store()
            .getString("achievement_info")
            .starts_with(
                "jan┃no define┃no define┃-1┃-1┃false╏feb┃a┃b┃1┃2┃false╏mar┃March┃All days┃7┃0┃true╏"));
}

TEST_F(ChallengeStartUpTest, TheSplashLoadsTheStoreAndAsksForTheNetworkTime) {
    put("challenge_states", std::string("2022,3,5&1"));
    start();
    waitUntil([] { return days().getFinishChallengeCount() == 1; });
    GameCenterPlatform::getInstance()->onUpdateNetworkTime("2024-03-05 12:00:07");
    EXPECT_TRUE(log.has("network time: 2024-03-05 12:00:07"));
}
