/*
 * Follows calls from the game's service classes out to the Java side, and reports from there back
 * into the game. Outgoing calls are compared by class, method, signature and arguments. Incoming
 * reports wait for a frame before they reach their callbacks. The milestone tests run the game
 * several times on one store, because the counters must carry over from run to run.
 */
#include "ScreenTest.h"
#include "framework/platform/PlatformHelper.h"
#include "myad/GameCenterPlatform.h"
#include "myad/PlatformDelegate.h"
#include "myad/SendEventMgr.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using ServicesTest = ScreenTest;

// The 100-letter name shows that formatting does not cut a long event. Two names and two values
// travel as single strings joined by "&", so a=1 and b=22 become "a&b" and "1&22".
TEST_F(ServicesTest, CallsCarryTheirClassSignatureAndArguments) {
    const std::string longName(100, 'e');
    CPlatformDelegate::getInstance()->doEventFormat("%s_%d", longName.c_str(), 7);
    PlatformHelper::getInstance()->doEventByValue2("event", "a", 1, "b", 22);
    GameCenterPlatform::getInstance()->submitScore("best", 1200);
    GameCenterPlatform::getInstance()->getRank("best");
    EXPECT_THAT(
        calls(),
        testing::ElementsAre(
            JavaCall{
                "org/orbix/cpp/FunctionLibrary", "doEventByName", "(Ljava/lang/String;)V", {longName + "_7"}},
            JavaCall{"org/orbix/cpp/sdk/VantorDelegate",
                     "doEventByParam",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     {"event", "a&b", "1&22"}},
            JavaCall{
                "org/orbix/cpp/GameServiceLibrary", "submitScore", "(Ljava/lang/String;I)V", {"best", 1200}},
            JavaCall{"org/orbix/cpp/GameServiceLibrary",
                     "getLeaderboardRank",
                     "(Ljava/lang/String;)Ljava/lang/String;",
                     {"best"}}));
}

// The second report of a connection calls the same callback again, whereas a second request for
// achievements drops the first one's callback. The three requests together ask for a connection
// once.
TEST_F(ServicesTest, GameServiceCallbacksStayUntilTheyAreReplaced) {
    startBare();
    GameCenterPlatform* services = GameCenterPlatform::getInstance();
    services->whenConnected(note("connected"));
    services->getAchievementInfos([this](std::string) { heard.emplace_back("replaced"); });
    services->getAchievementInfos([this](std::string list) { heard.push_back(list); });
    report("onGameServiceConnected");
    report("onAchievementInfosCallback", "list");
    report("onGameServiceConnected");
    // A report is only queued when it arrives; its callback runs with the next frames.
    EXPECT_EQ(heard, Texts{});
    frames();
    EXPECT_EQ(heard, (Texts{"connected", "list", "connected"}));
    EXPECT_EQ(countCalls("connectForcely"), 1);
}

constexpr char kTokens[] = R"({"attributionTokens": {"playTime": "time", "thirdGame": "game3",
    "fifthGame": "game5", "secondChallenge": "chal2", "fourthChallenge": "chal4"}})";

TEST_F(ServicesTest, EachMilestoneIsSentOncePerInstallation) {
    data.write("config/settings.json", kTokens);
    put("key_5075_play_time", 4470);
    // startBare forgets earlier calls, so each result holds what that run alone sent, in the order
    // of sending.
    const auto play = [this](int games, double seconds) {
        startBare();
        for (int game = 0; game < games; ++game) {
            SendEventMgr::getInstance()->addPlayGameCount();
            SendEventMgr::getInstance()->addPlayChallengeCount();
        }
        wait(seconds);
        stop();
        return argumentsTo("doEventAdjust");
    };
    // Play time grows in steps of ten seconds: 21 seconds add 20, and 4470 becomes 4490. The
    // second run reaches 4510 and passes the mark for "time". Its games and challenges count on
    // from 3, so the fourth challenge is sent before the fifth game.
    EXPECT_EQ(play(3, 21), (Texts{"chal2", "game3"}));
    EXPECT_EQ(std::get<int>(*get("key_5075_play_time")), 4490);
    EXPECT_EQ(play(3, 21), (Texts{"chal4", "game5", "time"}));
    EXPECT_EQ(play(6, 11), Texts{});
    // A counter whose last milestone has been sent is stored as -1 and counts no further.
    for (const char* key : {"key_5075_play_time", "key_5075_clg_finish", "key_5075_game_finish"})
        EXPECT_EQ(std::get<int>(*get(key)), -1) << key;
}

// Below the mark of a counter that is done, a count is none.
TEST_F(ServicesTest, ACounterBelowZeroCountsFromNone) {
    data.write("config/settings.json", kTokens);
    put("key_5075_play_time", -100);
    put("key_5075_game_finish", -5);
    put("key_5075_clg_finish", -1);
    startBare();
    for (int game = 0; game < 3; ++game) {
        SendEventMgr::getInstance()->addPlayGameCount();
        SendEventMgr::getInstance()->addPlayChallengeCount();
    }
    wait(11);
    // From -5, three games give 3 and send "game3"; from -100, 11 seconds give 10. The challenge
    // counter at exactly -1 stays done and sends nothing.
    EXPECT_EQ(argumentsTo("doEventAdjust"), Texts{"game3"});
    EXPECT_EQ(std::get<int>(*get("key_5075_play_time")), 10);
    EXPECT_EQ(std::get<int>(*get("key_5075_game_finish")), 3);
    EXPECT_EQ(std::get<int>(*get("key_5075_clg_finish")), -1);
}

} // namespace
