// Where the parts of the game screen stand. All are centred, so a place is a height above the middle of the
// screen; there is one set for tall phones, one for 1:2 and one for anything wider.
#pragma once

#include "engine/core/Geometry.h"

struct GameLayout {
    static GameLayout forScreen(engine::Size screen);

    float title = 0;
    float topBar = 0;
    float starBox = 0;
    float board = 0;
    float powers = 0;
    float tray = 0;
};
