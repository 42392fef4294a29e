// The voices that sounds are made of. Every note starts softly and ends in silence.
#pragma once

#include <string>
#include <vector>

namespace bake {

constexpr int sampleRate = 44100;
using Samples = std::vector<float>;

struct Note {
    std::string instrument;
    // Hertz; the pitch glides from the one to the other.
    double frequency = 440;
    double endFrequency = 440;
    // Seconds; zero for the instrument's own.
    double length = 0;
    double attack = 0;
    // The fraction of the length for which it stays at full strength before it decays.
    double hold = 0;
    // Semitones.
    double vibrato = 0;
    // How narrow the band of a noise is.
    double resonance = 1;
    unsigned seed = 0;
};

// Peaks at 1. Throws on an unknown instrument.
Samples play(const Note& note);

} // namespace bake
