/*
 * Follows the game from launch to its first screen: the size in points, the splash and its bar,
 * the events reported on opening, the lettering, and tables that are damaged. Whatever a test sets
 * with `put`, `answer`, `setDate` or `data.write` is set before the launch that should see it.
 * Many tests launch several times, through `openAgain` for a fresh count of events or through
 * `restart`.
 */
#include "app/SceneManager.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "framework/helper/Audio.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class StartUpTest : public GameTest {
protected:
    static eSceneType screenType() { return SceneManager::getInstance()->getSceneType(); }

    // The notes are dropped after the old run has ended and before the new one begins, so `events`
    // and `countEvents` cover the latest launch alone.
    void openAgain() {
        stop();
        forget();
        start();
    }
};

TEST_F(StartUpTest, TallScreensKeepTheWidthAndOthersTheHeight) {
    // 540 by 1080 keeps the width of 720 and becomes 1080 * 720 / 540 = 1440 high. 600 by 800
    // keeps the height of 1280 and becomes 600 * 1280 / 800 = 960 wide. At 540 by 960 both rules
    // give the same size.
    const std::pair<Size, Size> cases[] = {{{540, 1080}, {720, 1440}},
                                           {{360, 800}, {720, 1600}},
                                           {{540, 960}, {720, 1280}},
                                           {{600, 800}, {960, 1280}}};
    for (const auto& [pixels, points] : cases) {
        setScreenSize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        openAgain();
        EXPECT_EQ(screenSize(), points);
    }
}

TEST_F(StartUpTest, TheBackgroundReachesTheCornersOfTheTallestAndTheWidestPhones) {
    for (const auto& [width, height] : {std::pair{90, 220}, {181, 218}}) {
        setScreenSize(width, height);
        openAgain();
        // Black this close to the corner means that the background does not reach it.
        EXPECT_FALSE(screenshot().shows({1, 1}, kBlack)) << width << 'x' << height;
    }
}

TEST_F(StartUpTest, TheBarClimbsTo95AndThenTheFirstScreenOpens) {
    for (const bool guided : {false, true}) {
        put("toturialGuided", guided);
        openAgain();
        // Held strongly, because the bar is read once more after the frame in which the splash has
        // gone.
        const Ref<ProgressNode> bar = find<ProgressNode>();
        float percent = 0;
        int frameCount = 0;
        // The limit of 600 frames ends the test if the first screen never opens.
        for (; screenType() == eSceneType::Splash && frameCount < 600; ++frameCount) {
            frames();
            ASSERT_GE(bar->percent(), percent);
            percent = bar->percent();
        }
        EXPECT_EQ(percent, 95);
        EXPECT_NEAR(frameCount, 86, 6);
        // A player who has been through the guide starts at home, a new one goes straight into a
        // game.
        EXPECT_EQ(screenType(), guided ? eSceneType::Home : eSceneType::Game);
        EXPECT_FALSE(isShown("SplashLayer"));
        EXPECT_EQ(countEvents("open_at_12"), 1);
    }
}

// On a slow phone a load outlasts its tick and the host steps a long frame; the bar still moves one entry a
// frame rather than in jumps. A returning player with no free spin due has 38 entries.
TEST_F(StartUpTest, LoadsThatOutlastATickStillFillTheBarOneEntryAFrame) {
    put("toturialGuided", true);
    put("LuckySpin_last_day", 99991231);
    start();
    const Ref<ProgressNode> bar = find<ProgressNode>();
    float percent = bar->percent();
    int moves = 0;
    for (int frame = 0; screenType() == eSceneType::Splash && frame < 100; ++frame) {
        stage().step(0.1f);
        // Counts the frames in which the bar moved. Two entries in one frame would move it only
        // once and leave the sum below 38.
        moves += bar->percent() != percent;
        percent = bar->percent();
    }
    EXPECT_EQ(percent, 95);
    EXPECT_EQ(moves, 38);
    EXPECT_EQ(screenType(), eSceneType::Home);
}

TEST_F(StartUpTest, OnlyANewPlayersFirstOpeningIsReportedAsSuch) {
    start();
    EXPECT_EQ(countEvents("game_first_open"), 1);
    EXPECT_EQ(countEvents("game_open_offline"), 1);

    answer("isNetworkConnected", true);
    openAgain();
    EXPECT_EQ(countEvents("game_first_open"), 0);
    EXPECT_EQ(countEvents("game_open_online"), 1);

    // Even with the mark of a first opening put back, a player who has finished the guide does not
    // count as new.
    put("game_first_open", true);
    put("toturialGuided", true);
    openAgain();
    EXPECT_EQ(countEvents("game_first_open"), 0);
}

TEST_F(StartUpTest, ThePowerCountersAreReportedAndClearedOnceADay) {
    put("toturialGuided", true);
    put("today_rotate_get_count", 4);
    put("today_refresh_get_count", -3);
    put("today_bomb_get_count", 1);
    setDate(2028, 12, 31);
    start();
    // The negative count is reported as 0.
    EXPECT_EQ(events(), (Texts{"game_open_offline", "item_get_amount_spin_4", "item_get_amount_refresh_0",
                               "item_get_amount_bomb_1"}));
    // The day of the year is counted from 0. 2028 is a leap year with 366 days, so its last day is
    // 365.
    EXPECT_EQ(store().getString("key_first_open_every_day"), "2028-365");

    put("today_refresh_get_count", 2);
    openAgain();
    // A second launch on the same day neither reports nor clears, so the 2 put in before it is
    // still there for the next day's report.
    EXPECT_EQ(events(), Texts{"game_open_offline"});

    setDate(2029, 1, 1);
    openAgain();
    EXPECT_EQ(events(), (Texts{"game_open_offline", "item_get_amount_spin_0", "item_get_amount_refresh_2",
                               "item_get_amount_bomb_0"}));
}

TEST_F(StartUpTest, AReviewIsAskedForAfterTenGamesAndThreeTimesAtMost) {
    put("playTimes", 10);
    put("in_app_review_times", 2);
    startAtHome();
    EXPECT_EQ(countCalls("doRate"), 0);

    // Ten games are not enough, the eleventh brings the question. It raises the number of requests
    // from 2 to 3, so the second restart does not ask again.
    put("playTimes", 11);
    restart();
    restart();
    EXPECT_EQ(argumentsTo("doRate"), Texts{"true"});
    EXPECT_EQ(store().getInt("in_app_review_times"), 3);
}

TEST_F(StartUpTest, EveryLanguageHasLetteringEvenWithADamagedSheet) {
    // French gets a sheet that breaks off after its first tag and still has to end up with the
    // frame looked for below.
    data.write("textures/language/french.plist", "<plist>");
    for (const char* language : {"de", "nl", "hu", "nb", "pl", "th", "fr"}) {
        answer("getCurrentLanguage", language);
        openAgain();
        wait(0.2);
        EXPECT_NE(engine::frames().find("lan_skip.png"), nullptr) << language;
    }
}

TEST_F(StartUpTest, DamagedTablesDoNotHoldItUp) {
    const Texts tables{"db/AssetsList",     "db/language_support.json", "db/language/english.xml",
                       "config/strMap.xml", "config/settings.json",     "db/shop.json"};
    // Read before anything is written, so that each damage is applied to the whole text and not to
    // the damage before it.
    Texts whole;
    for (const std::string& table : tables)
        whole.push_back(files().readText(table));
    // Empty, cut off in the middle, and filled with foreign lines of which some look like valid
    // entries.
    const std::function<std::string(const std::string&)> damages[] = {
        [](const std::string&) { return ""; },
        [](const std::string& text) { return text.substr(0, text.size() / 2); },
        [](const std::string&) {
            return "[{\"type\": 1}, \"0\\t\"]\n0\t\n1\tdb/shop.json\n3\tdb/shop.json\n";
        },
    };
    put("sound", false);
    for (const auto& damage : damages) {
        for (std::size_t i = 0; i < tables.size(); ++i)
            data.write(tables[i], damage(whole[i]));
        restart();
        EXPECT_EQ(screenType(), eSceneType::Game);
        // Without its list the sound setting is not read.
        takeSounds();
        Audio::getInstance()->playClickEffect();
        // The setting is off, so a click is silent as long as the asset list has any text. With
        // the list empty the setting is not read and the click is heard.
        EXPECT_EQ(takeSounds().empty(), !damage(whole[0]).empty());
    }
}

TEST_F(StartUpTest, TheSplashStandsStillInTheBackgroundAndLooksTheSameAfterALostContext) {
    setScreenSize(180, 360);
    start();
    wait(0.7);
    const Screenshot before = screenshot();
    background();
    wait(3);
    loseContext();
    // No difference means two things: the animation stood still for the 3 seconds, and the picture
    // was rebuilt in full after the context was lost.
    EXPECT_EQ(screenshot().difference(before), 0);

    foreground();
    wait(0.3);
    // The animation has to go on afterwards, or a frozen splash would pass too.
    EXPECT_GT(screenshot().difference(before), 0);
}

} // namespace
