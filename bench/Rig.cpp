/*
 * Fixes the screen size and date of a game driver, so that runs are alike, and ends each presented
 * frame with glFinish.
 */
#include "Rig.h"

#include "Floor.h"
#include "drive/Game.h"
#include "engine/scene/Stage.h"

#include <GLES2/gl2.h>

namespace bench {

// ScratchFolder is the first base, so path already works when Driver is constructed.
Rig::Rig(const std::string& assetsFolder)
    : ScratchFolder(Medium::Disk), Driver(drive::theGame(), path("data"), assetsFolder) {
    setScreenSize(Floor::kWidth, Floor::kHeight);
    setDate(2024, 3, 5);
}

int Rig::present() {
    const int drawCalls = draw();
    glFinish();
    return drawCalls;
}

void Rig::show(double seconds) {
    for (; seconds > 0; seconds -= engine::Stage::kFrameInterval) {
        frames();
        present();
    }
}

} // namespace bench
