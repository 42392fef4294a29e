#include "drive/Game.h"

#include "app/GameApplication.h"

namespace drive {

Subject theGame() {
    // WIRE(JavaCallbacks): give the subject its `report`, which fires a callback by name
    return {createGameApplication, nullptr};
}

} // namespace drive
