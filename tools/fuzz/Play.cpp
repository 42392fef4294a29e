/*
 * Takes a game that is already running to a screen and has a bot play there. The functions build
 * on each other: playEventLevel prepares the event's data, play sets the mode and opens the board,
 * and visit switches the screen.
 */
#include "Play.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "app/SceneManager.h"
#include "bot/Bot.h"
#include "drive/Driver.h"

namespace fuzz {

namespace {

// Enough to empty the tray and have it dealt again.
constexpr int kMoves = 4;

} // namespace

void visit(drive::Driver& driver, eSceneType screen) {
    SceneManager::getInstance()->replaceScene(screen, false);
    // Gives the new screen a few frames to settle before the caller acts on it.
    driver.frames(3);
}

void play(drive::Driver& driver, eGameMode mode) {
    // Comes before the visit, so that the game screen opens in this mode.
    GameData::getInstance()->setGameMode(mode);
    visit(driver, eSceneType::Game);
    bot::Bot(driver).playToEnd(kMoves);
}

void playEventLevel(drive::Driver& driver, int level) {
    ActivityConfigMgr::getInstance()->set__activityCurLevel(level);
    // The save is loaded before gameInit, which can then go on from it.
    ActivityGameData::getInstance()->loadCache();
    ActivityGameData::getInstance()->gameInit(level);
    play(driver, eGameMode::Events);
}

engine::Bytes bytesOf(const std::string& input) {
    return {input.begin(), input.end()};
}

} // namespace fuzz
