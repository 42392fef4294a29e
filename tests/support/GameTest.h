// The fixture for the whole game with its packaged assets. It is not running yet, so that a test can
// first put keys, write files to `data`, answer Java methods and set the date, the seed or the screen:
//
//     put("userCoin", 500);
//     startAtHome();
//     tap("btn_shop");
//     waitFor("GameShopLayer");
#pragma once

#include "app/SceneType.h"
#include "support/DriverTest.h"

class GameTest : public DriverTest {
public:
    GameTest();

    // `start`, then on to the screen that follows the splash: the tutorial for a new player.
    void startThroughSplash();
    // The same for a player who has been through the tutorial.
    void startAtHome();
    // In the same folder and through the splash, after a clean exit or after none.
    void restart();
    void restartAfterKill();

    // None while the loading view hides the screen.
    eSceneType currentScreen() const;
    void waitForScreen(eSceneType type);
    // Goes there behind the loading view, as the game's own buttons do.
    void openScreen(eSceneType type);
    // The classic game in the folder, read and opened as the home screen does it; returns its score.
    int openSavedClassic();

    // The names of the analytics events, and the texts of the toasts, since the calls were last forgotten.
    Texts events() const;
    int countEvents(std::string_view name) const;
    Texts toasts() const { return argumentsTo("alert"); }
};
