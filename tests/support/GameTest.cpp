/*
 * Starts the whole game and steers it through its own singletons instead of taps. The starts and
 * restarts end in startThroughSplash(), and openScreen() ends in waitForScreen(), so they return
 * once the screen is up. Events are read out of the recorded Java calls.
 */
#include "support/GameTest.h"

#include "app/GameData.h"
#include "app/SceneManager.h"
#include "app/StoreKeys.h"
#include "drive/Game.h"
#include "game/GameLayerData.h"

#include <algorithm>

using namespace engine;

GameTest::GameTest() : DriverTest(drive::theGame()) {}

void GameTest::startThroughSplash() {
    start();
    waitUntil([this] { return currentScreen() != eSceneType::Splash && !isShown("LoadingView"); });
    frames();
}

void GameTest::startAtHome() {
    // Stored before the start, so that the game finds it from its first frame on.
    put(storekey::toturialGuided, true);
    startThroughSplash();
}

void GameTest::restart() {
    stop();
    startThroughSplash();
}

void GameTest::restartAfterKill() {
    kill();
    startThroughSplash();
}

eSceneType GameTest::currentScreen() const {
    // Outside a run the scene manager is not asked at all, and without a current layer its scene
    // type is not passed on.
    if (!isRunning())
        return eSceneType::None;
    const SceneManager* scenes = SceneManager::getInstance();
    return scenes->getCurrLayer() ? scenes->getSceneType() : eSceneType::None;
}

void GameTest::waitForScreen(eSceneType type) {
    waitUntil([&] { return currentScreen() == type; });
    frames();
}

void GameTest::openScreen(eSceneType type) {
    SceneManager::getInstance()->replaceScene(type, true);
    waitForScreen(type);
}

int GameTest::openSavedClassic() {
    // The way through home leaves a game that is already open. The save is loaded and the mode set
    // before the game screen opens, and the score is read only after that.
    openScreen(eSceneType::Home);
    GameLayerData::getIntance()->loadGameInfo();
    GameData::getInstance()->setGameMode(eGameMode::Classic);
    openScreen(eSceneType::Game);
    return GameData::getInstance()->getCurScoreNum();
}

GameTest::Texts GameTest::events() const {
    Texts names;
    // Every method whose name begins with doEvent counts; a call without arguments has no event
    // name to give and is passed over.
    for (const JavaCall& call : calls())
        if (call.method.starts_with("doEvent") && !call.arguments.empty())
            names.push_back(toText(call.arguments.front()));
    return names;
}

int GameTest::countEvents(std::string_view name) const {
    return std::ranges::count(events(), name);
}
