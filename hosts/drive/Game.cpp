/*
 * Pairs the game's factory with its callback dispatcher as a Subject.
 */
#include "drive/Game.h"

#include "app/GameApplication.h"
#include "myad/JavaCallbacks.h"

namespace drive {

Subject theGame() {
    return {createGameApplication, javacallback::report};
}

} // namespace drive
