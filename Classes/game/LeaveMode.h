// The way from a challenge or an event level back to the screen that it was started from.
#pragma once

#include "app/GameData.h"
#include "app/SceneManager.h"

inline void leaveModeFor(eSceneType screen) {
    GameData::getInstance()->setGameMode(eGameMode::Classic);
    SceneManager::getInstance()->replaceScene(screen, true);
}
