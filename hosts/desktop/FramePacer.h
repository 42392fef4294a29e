// Holds the frames to the stage's rate by sleeping, whether or not the display does so too.
#pragma once

#include <chrono>

namespace desktop {

class FramePacer {
public:
    // Sleeps until the next frame is due, and returns the seconds since the one before.
    float awaitFrame();

private:
    using Time = std::chrono::steady_clock::time_point;

    Time last_ = Time::clock::now();
    Time due_ = last_;
};

} // namespace desktop
