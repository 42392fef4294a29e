// What the desktop host needs of its stand-in for the Java part, besides the methods of its table.
// It is made after the folders are set and before the launch, and destroyed before the run ends.
#pragma once

#include "engine/java/JavaTable.h"

namespace desktop {

class StandIn : public engine::JavaTable {
public:
    // Before each of the game's frames.
    virtual void step(float /*dt*/) {}

    // While something of its own covers the game, the game gets no input, and the back key comes here.
    virtual bool coversGame() const { return false; }
    virtual void back() {}
};

} // namespace desktop
