/*
 * Picks one of three fixed sets of heights by the screen's width over its height, testing the
 * narrowest first.
 */
#include "game/GameLayout.h"

GameLayout GameLayout::forScreen(engine::Size screen) {
    const float ratio = screen.width / screen.height;
    if (ratio <= 0.4615385f)
        return {.title = 702, .topBar = 744, .starBox = 447, .board = 47, .powers = -366, .tray = -521};
    // A 1080 by 2160 screen gives exactly 0.5 and still lands here.
    if (ratio <= 0.5f)
        return {.title = 674, .topBar = 720, .starBox = 442, .board = 63, .powers = -339, .tray = -487};
    return {.title = 674, .topBar = 707, .starBox = 442, .board = 67, .powers = -318, .tray = -449};
}
