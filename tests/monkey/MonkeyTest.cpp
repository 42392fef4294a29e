#include "monkey/Monkey.h"

#include "app/GameData.h"
#include "app/SceneType.h"
#include "app/StoreKeys.h"
#include "bot/Boards.h"
#include "bot/Bot.h"
#include "bot/Games.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "game/GameLayerData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

class MonkeyRun : public GameTest, public testing::WithParamInterface<int> {};

// plankor-monkey --seed N --frames 15000 --trace shows the same run.
TEST_P(MonkeyRun, NeitherCrashesNorLocksTheGame) {
    monkey::Monkey monkey(*this, GetParam());
    SCOPED_TRACE(monkey.inventOwner());
    monkey.run(15'000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(1, 5), testing::PrintToStringParamName());

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, ACheckUpNoticesALock) {
    startAtHome();
    monkey::Monkey monkey(*this, 1);
    monkey.checkUp();

    engine::TouchListener* lock =
        engine::stage().scene()->add(engine::Node::create(), {}, 1)->addTouchListener();
    lock->swallows = true;
    lock->began = [](engine::Touch&) { return true; };
    try {
        monkey.checkUp();
        ADD_FAILURE() << "no fault";
    } catch (const monkey::Fault& fault) {
        // What the player tried, and how often.
        EXPECT_THAT(fault.what(), testing::HasSubstr("check-up: no move"));
        EXPECT_THAT(fault.what(), testing::HasSubstr("check-up: tap in the middle"));
    }
}

// The quit dialog opens as the game is lost, and its result waits below it for an advert that never reports.
// Once the game is over the back key closes no dialog.
TEST_F(MonkeyTest, ACheckUpLeavesAQuitDialogThatTheBackKeyCannotClose) {
    put("use_revive_times", 2);
    answer("isInterstitialAdLoaded", true);
    data.write(savefile::classicGame,
               bot::classicSave(bot::chequered(), {kind::single, kind::square2, kind::square2}));
    bot::launch(*this);
    GameData::getInstance()->setGameMode(eGameMode::Classic);
    GameLayerData::getIntance()->loadGameInfo();
    openScreen(eSceneType::Game);
    bot::Bot player(*this);
    player.hold({0, 0, 1});
    up(player.finger());
    back();
    wait(6);
    ASSERT_TRUE(GameData::getInstance()->getIsGameOver());
    ASSERT_EQ(countCalls("showInterstitialAd"), 1);
    ASSERT_TRUE(isShown("QuitLayer"));

    monkey::Monkey monkey(*this, 1);
    monkey.checkUp();
}

} // namespace
