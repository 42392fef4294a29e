// Plankor as the subject of a driver. The rest of this folder knows only the engine.
#pragma once

#include "drive/Driver.h"

namespace drive {

Subject theGame();

} // namespace drive
