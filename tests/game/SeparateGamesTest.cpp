// The classic game waits while a day of the challenge is played, which deals by the score of its own game.
#include "ScreenTest.h"

using namespace engine;

namespace {

// Single squares below 20 points, and nothing but 3 × 3 squares from there on.
constexpr char kTwoBandTable[] = R"({"id_groups": [[0], [18]],
    "levels": [{"min": 0, "max": 19, "group_weights": [1, 0]},
               {"min": 20, "max": -1, "group_weights": [0, 1]}]})";

struct SeparateGames : ScreenTest {
    static Kinds singles() { return Kinds(3, kind::single); }

    void enterGame(std::string_view homeButton) {
        openScreen(eSceneType::Home);
        click(homeButton);
        waitForScreen(eSceneType::Game);
        wait(1.5);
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

} // namespace
