// What happens to a mix on its way into a file.
#pragma once

#include "sound/Instruments.h"

namespace bake {

// Rounds off the peaks, which thickens the sound as an overdriven speaker does; 1 is gentle.
void saturate(Samples& samples, double drive);
// Adds the echoes of a small wooden room; an amount of 1 is very wet.
void addRoom(Samples& samples, double amount);
// Makes it this long by laying what rings on over the start, so that it repeats without a seam.
void wrapIntoLoop(Samples& samples, double seconds);
// Brings its loudest moment to the common loudness plus the decibels, or as near as it gets unclipped.
void normalise(Samples& samples, double decibels);
void trimSilentEnd(Samples& samples);
std::string encodeMp3(const Samples& samples);

} // namespace bake
