// The game as the fuzz targets find it. An input must not depend on those before it, so a target asks for a
// new run where that is cheap, and otherwise sets up again all that it touches in the run that goes on.
#pragma once

#include "common/ScratchFolder.h"
#include "drive/Driver.h"
#include "engine/core/Bytes.h"

namespace fuzz {

class Rig {
public:
    explicit Rig(const std::string& assetsFolder);

    // A new run in an empty folder that has not been started: files and stores work, but nothing is drawn.
    drive::Driver& newRun();
    // The game past its splash, with an event running, no screen and no saved game.
    drive::Driver& runningGame();
    // Ends the run and begins the next in the same folder, without starting it.
    void nextRun();

    std::string packaged(std::string_view name) const;
    // For a cache that never reads a name twice.
    std::string unusedName(std::string_view ending);

private:
    void emptyFolder() const;

    ScratchFolder scratch_;
    drive::Driver driver_;
    // Since the running game was started; 0 when it is not fit for another input.
    int inputs_ = 0;
};

} // namespace fuzz
