/*
 * Synthesises one note at a time as mono samples: decaying sine partials summed with noise that
 * has gone through a band-pass filter. play takes a voice from the table, lets the note override
 * its length and attack, and works out pitch and strength afresh for each sample. Only the phase,
 * the filter's state and the random generator carry over from one sample to the next. The finished
 * note is divided by its own peak, so the strengths in the table matter only relative to each
 * other.
 */
#include "sound/Instruments.h"

#include "support/Problems.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace bake {

namespace {

constexpr double turn = 2 * std::numbers::pi;
// A note has fallen to e^-6 (52 dB) at its end.
constexpr double decayOverLength = 6;
// The final fade, about 353 samples. Without it the note would stop at e^-6 of its strength or
// more, which can click.
constexpr double releaseTime = 0.008;
constexpr double vibratoRate = 6;
// Lies below half the sample rate, 22050 Hz, so the partials let through do not alias and the
// tangent in BandPass stays positive and finite.
constexpr double highestPartial = 15000;

// Its frequency and its speed of decay are multiples of the note's.
struct Partial {
    double ratio, strength, decay;
};

struct Instrument {
    double length;
    double attack;
    std::vector<Partial> partials;
    // A band of noise: the touch of the mallet, or the whole of the sound.
    Partial noise = {1, 0, 1};
};

// An entry without noise gets the default strength of 0. The marimba's second partial sounds at
// 3.98 times the pitch and decays 3.2 times as fast, so it ends at e^-19.2.
const std::map<std::string, Instrument> instruments = {
    {"marimba", {0.55, 0.002, {{1, 1, 1}, {3.98, 0.32, 3.2}, {9.9, 0.07, 7}}, {3, 0.25, 30}}},
    {"bell",
     {1.2,
      0.002,
      {{1, 1, 1}, {1.003, 0.3, 0.9}, {2, 0.38, 1.5}, {3.01, 0.2, 2.2}, {4.17, 0.14, 3}, {5.43, 0.07, 4.5}}}},
    {"chime", {0.6, 0.001, {{1, 1, 1}, {2.76, 0.35, 1.8}, {5.4, 0.16, 3}, {8.93, 0.06, 5}}}},
    {"knock", {0.11, 0.001, {{1, 1, 1}, {1.58, 0.55, 1.5}, {2.57, 0.42, 2}, {4.1, 0.2, 3}}, {3.5, 1.1, 5}}},
    {"drum", {0.35, 0.003, {{1, 1, 1}, {1.6, 0.3, 2}, {2.3, 0.18, 3}}, {4, 0.7, 6}}},
    {"pluck",
     {0.7, 0.003, {{1, 1, 1}, {2, 0.5, 1.6}, {3, 0.3, 2.3}, {4, 0.16, 3}, {5, 0.09, 4}, {6, 0.05, 5}}}},
    {"horn",
     {0.5, 0.03, {{1, 1, 1}, {2, 0.6, 1.1}, {3, 0.4, 1.3}, {4, 0.22, 1.6}, {5, 0.12, 2}, {6, 0.06, 2.5}}}},
    {"tone", {0.3, 0.006, {{1, 1, 1}, {2, 0.08, 1.5}}}},
    {"noise", {0.3, 0.01, {}, {1, 1, 1}}},
};

// A state-variable filter, which stays stable while its frequency sweeps.
class BandPass {
public:
    // The two members are the states of the filter's integrators, so the calls must follow the
    // order of the samples. A higher resonance narrows the band; it is a divisor and must not be
    // 0.
    double filter(double input, double frequency, double resonance) {
        const double g = std::tan(std::numbers::pi * std::min(frequency, highestPartial) / sampleRate);
        const double band = (first_ + g * (input - second_)) / (1 + g * (g + 1 / resonance));
        first_ = 2 * band - first_;
        second_ += 2 * g * band;
        return band;
    }

private:
    double first_ = 0;
    double second_ = 0;
};

// Rises from 0 to 1 without a corner.
double ramp(double t) {
    return t >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * t);
}

} // namespace

Samples play(const Note& note) {
    if (!instruments.contains(note.instrument))
        throw Error("no instrument " + note.instrument);
    const Instrument& instrument = instruments.at(note.instrument);
    const double length = note.length > 0 ? note.length : instrument.length;
    const double attack = note.attack > 0 ? note.attack : instrument.attack;
    // The cap at 99% keeps the divisor of the decay above zero. A marimba of 0.55 s with a hold of
    // 0.5 starts to decay at 0.275 s, with a hold of 1 at 0.5445 s.
    const double decayStart = std::min(std::max(attack, note.hold * length), length * 0.99);

    Samples samples(static_cast<size_t>(length * sampleRate));
    std::minstd_rand random(note.seed + 1);
    BandPass band;
    double phase = 0;
    // Above zero, so that a silent note is not divided by zero.
    float peak = 1e-9f;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // The glide covers equal intervals in equal times: halfway from 220 to 880 Hz it is at
        // 440. Both ends must be positive.
        const double frequency = note.frequency *
                                 std::pow(note.endFrequency / note.frequency, time / length) *
                                 std::exp2(note.vibrato / 12 * std::sin(turn * vibratoRate * time));
        // Summed up step by step, because the frequency changes along the way. It is not wrapped
        // at a full turn, since a partial with a ratio like 3.98 would jump there.
        phase += turn * frequency / sampleRate;
        const double decayed = decayOverLength * std::max(0.0, time - decayStart) / (length - decayStart);
        const auto strengthOf = [&](const Partial& p) { return p.strength * std::exp(-decayed * p.decay); };

        const double white = 2.0 * random() / random.max() - 1;
        double sum = strengthOf(instrument.noise) *
                     band.filter(white, frequency * instrument.noise.ratio, note.resonance);
        for (const Partial& partial : instrument.partials)
            if (frequency * partial.ratio < highestPartial)
                sum += strengthOf(partial) * std::sin(phase * partial.ratio);
        samples[i] = static_cast<float>(sum * ramp(time / attack) * ramp((length - time) / releaseTime));
        peak = std::max(peak, std::abs(samples[i]));
    }
    for (float& sample : samples)
        sample /= peak;
    return samples;
}

} // namespace bake
