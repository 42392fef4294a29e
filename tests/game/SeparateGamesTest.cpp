// The classic game waits while a day of the challenge or an event level is played. Each of those deals by the
// score of its own game, and none of them touches what the classic game keeps for its revives and its deals.
#include "ScreenTest.h"

using namespace engine;

namespace {

// Single squares below 20 points, and nothing but 3 × 3 squares from there on.
constexpr char kTwoBandTable[] = R"({"id_groups": [[0], [18]],
    "levels": [{"min": 0, "max": 19, "group_weights": [1, 0]},
               {"min": 20, "max": -1, "group_weights": [0, 1]}]})";

struct SeparateGames : ScreenTest {
    static Kinds singles() { return Kinds(3, kind::single); }
    static Kinds squares3() { return Kinds(3, kind::square3); }

    static std::vector<int> reviveCounters() {
        return {stored("use_revive_times"), stored("revive_before_score"), stored("revive_later_add_score")};
    }

    void enterGame(std::string_view homeButton) {
        openScreen(eSceneType::Home);
        click(homeButton);
        waitForScreen(eSceneType::Game);
        wait(1.5);
    }

    // The first level of the running event is a score level without a fixed sequence, on an empty board.
    void announceEvent() {
        const Bytes record = scoreLevel(5000).record();
        data.write("activity/event_1.bin", std::string(record.begin(), record.end()));
        data.write("activity/eventFixed_1.txt", "1");
        answer("getRemoteStringValue:event_online", "1-1-1-240301-240401");
        put("activity_curr_info", "1-1-1-1");
        put("activity_level_id", 1);
    }

    void enterEventLevel() {
        openScreen(eSceneType::EventMap);
        click("btn_play");
        waitForScreen(eSceneType::Game);
        // The level's intro.
        wait(4);
    }

    void restartByPause() {
        click("btn_pause");
        wait(0.3);
        EXPECT_TRUE(isShown("GamePauseLayer"));
        click("img/common/btn_icon_restart.png");
        wait(0.3);
        click("img/common/btn_icon_yes.png");
        wait(1.5);
    }
};

TEST_F(SeparateGames, ADayIsDealtByItsOwnScoreAfterTheClassicGameWasResumed) {
    data.write("db/typesChallenge.json", kTwoBandTable);
    data.write(savefile::classicGame, classicSave({"#"}, lastMove(), 5000));
    startAtHome();
    enterGame("btn_play");
    ASSERT_EQ(score(), 5000);

    enterGame("btn_challenge_lock");
    EXPECT_EQ(kinds(), singles()) << "a new day";
    EXPECT_EQ(score(), 0);
    restartByPause();
    EXPECT_EQ(kinds(), singles()) << "the day started over";
}

// The save of an earlier version is a classic game: a day played first leaves it to the classic game, also
// when the application is closed in between.
TEST_F(SeparateGames, TheSaveOfAnEarlierVersionWaitsForTheClassicGame) {
    data.write("db/typesChallenge.json", kTwoBandTable);
    put("gameInfo", "9000;1,0,1;0&1,2&1,8&1");
    startAtHome();
    enterGame("btn_challenge_lock");
    EXPECT_EQ(kinds(), singles());
    EXPECT_EQ(score(), 0);

    restartAfterKill();
    enterGame("btn_play");
    EXPECT_EQ(rows(), Rows{"#.#"});
    EXPECT_EQ(score(), 9000);
}

// A player who has used both revives of the classic game, and scored since the last.
TEST_F(SeparateGames, AnEventLevelDealsByItsOwnScoreAndLeavesTheClassicRevivesAlone) {
    data.write("db/typesActivity.json", kTwoBandTable);
    data.write(savefile::classicGame, classicSave(chequered(), lastMove(), 5000));
    put("use_revive_times", 2);
    put("revive_before_score", 4000);
    put("revive_later_add_score", 1000);
    announceEvent();
    startAtHome();

    enterEventLevel();
    EXPECT_EQ(kinds(), singles());
    ASSERT_TRUE(play(0, 0, 0));
    restartByPause();
    EXPECT_EQ(kinds(), singles());
    for (int slot = 0; slot < 3; ++slot)
        ASSERT_TRUE(play(slot, 0, slot));
    EXPECT_EQ(kinds(), squares3()) << "by the points of the level";
    EXPECT_EQ(reviveCounters(), (std::vector{2, 4000, 1000}));

    enterGame("btn_play");
    lose();
    waitFor("NewGameOverLayer", 5);
    EXPECT_EQ(eventsLike("relive"), Texts{"relive_no_ads"});
}

} // namespace
