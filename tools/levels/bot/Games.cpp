/*
 * Each opener hands a game mode and a small setup step to one shared routine. That routine
 * launches the application if needed, puts the game scene up behind the loading view, resets the
 * game-over and revive data, runs the setup and seeds the chance. It returns once the game's
 * layers are finished, so the caller finds a board that is ready. The state lives in the
 * application's singletons, and the driver's frames move it forward.
 */
#include "bot/Games.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "app/GameData.h"
#include "app/SceneManager.h"
#include "challenge/DailyChallengeMgr.h"
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "game/GameLayerData.h"

namespace bot {

namespace {

// 1800 frames, counted anew for each wait.
constexpr int kPatienceFrames = 30 * 60;

template <class Condition>
void waitUntil(drive::Driver& driver, Condition condition) {
    // The condition is tested before each frame, so one that already holds costs none, and the
    // last frame is still followed by a look.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kPatienceFrames)
            throw drive::Refusal("the screen does not come");
        driver.frames();
    }
}

// `prepare` runs behind the loading view, when the last screen can no longer touch what it sets.
template <class Prepare>
void open(drive::Driver& driver, eGameMode mode, std::uint32_t seed, Prepare prepare) {
    launch(driver);
    SceneManager::getInstance()->replaceScene(eSceneType::Game, true);
    driver.frames();
    driver.takeCalls();
    driver.takeSounds();

    auto* data = GameData::getInstance();
    data->setGameMode(mode);
    data->setIsGameOver(false);
    data->setUseReviveTimes(0);
    data->setReviveBeforeScore(0);
    data->setReviveLaterAddScore(0);
    prepare();
    // Seeded after the setup, so that nothing drawn earlier shifts the sequence, and before the
    // wait, during which the layers are still being finished.
    engine::Random::seed(seed);
    waitUntil(driver, [] { return GameLayerData::getIntance()->isInitLayersFinish(); });
}

} // namespace

void launch(drive::Driver& driver) {
    if (driver.isRunning())
        return;
    driver.put(storekey::toturialGuided, true);
    driver.start();
    waitUntil(driver, [] { return SceneManager::getInstance()->getSceneType() != eSceneType::Splash; });
    driver.wait(2);
}

void openClassic(drive::Driver& driver, std::uint32_t seed) {
    open(driver, eGameMode::Classic, seed, [] {
        GameLayerData::getIntance()->cleanGameInfo();
        // The star box draws on the same chance as the pieces.
        GameData::getInstance()->setStarNum(0);
        GameData::getInstance()->setUsedPowerBoxId(0);
    });
}

void openChallenge(drive::Driver& driver, const std::string& dayKey, std::uint32_t seed) {
    open(driver, eGameMode::Challenge, seed, [&] {
        GameData::getInstance()->setChallengeKey(dayKey);
        DailyChallengeMgr::getInstance()->setGameChallengeInfo(dayKey, std::nullopt);
    });
}

void openEventLevel(drive::Driver& driver, int set, int level, std::uint32_t seed) {
    open(driver, eGameMode::Events, seed, [=] {
        auto* config = ActivityConfigMgr::getInstance();
        config->toloadLevelConfig(set);
        // Asked after the set is loaded and before the level is made current, so an unknown number
        // stops here.
        if (!config->getActivityConfigInfo(level))
            throw drive::Refusal("the set has no level " + std::to_string(level));
        config->set__activityCurLevel(level);

        // With no save to load, the level that was held is forgotten instead of resumed.
        auto* game = ActivityGameData::getInstance();
        game->clearCache();
        game->loadCache();
        game->gameInit(level);
    });
}

} // namespace bot
