// The one source of chance: a 32-bit Mersenne Twister, seeded by the system unless a host seeds it.
// Pure decoration, such as particles, keeps a generator of its own so that it cannot change a game.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    // Seeds the C library's generator too.
    static void seed(std::uint32_t value);

    // Both bounds included; `low` when they are the wrong way round.
    static int between(int low, int high);
    // In [0, 1).
    static float fraction();
    static float within(float low, float high) { return low + (high - low) * fraction(); }
};

} // namespace engine
