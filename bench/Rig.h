// A driver for the game at the floor's size, on an empty folder of the disk. It is not running yet.
#pragma once

#include "common/ScratchFolder.h"
#include "drive/Driver.h"

namespace bench {

class Rig : private ScratchFolder, public drive::Driver {
public:
    explicit Rig(const std::string& assetsFolder);

    // Draws the frame and waits until its pixels are there. Returns the number of draw calls.
    int present();
    // Steps and presents every frame, as a window does.
    void show(double seconds);
};

} // namespace bench
