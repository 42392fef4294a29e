/*
 * Turns a raw mix into the bytes of an MP3 file through steps that each change the samples in
 * place, followed by the encoder. The steps alter level and length: the room adds a second, the
 * loop sets the length, and saturation and echoes shift the loudness. Levelling therefore belongs
 * after them, and encoding last.
 */
#include "sound/Mastering.h"

#include "support/Problems.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bake {

namespace {

constexpr double commonLoudness = 0.14;
// A tenth of a second, 4410 samples. It is also the shortest length to which trimSilentEnd cuts.
constexpr size_t loudnessWindow = sampleRate / 10;
// Leaves room for the encoder's overshoot.
constexpr double highestPeak = 0.8;
// About 66 dB below full scale.
constexpr float silence = 0.0005f;
constexpr int kilobitsPerSecond = 96;

constexpr size_t roomTail = sampleRate;
// Must stay below 1, or the echoes would never die away.
constexpr float roomFeedback = 0.72f;
constexpr float roomDamping = 0.4f;

// The line is a ring: each cell is read just before it is overwritten, so it holds the value from
// delay samples ago. The damping mixes 0.6 of the cell with 0.4 of the previous result, so high
// tones fade sooner. Results are added to wet, which must be as long as dry.
void addEchoes(const Samples& dry, size_t delay, Samples& wet) {
    Samples line(delay);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& cell = line[i % delay];
        wet[i] += cell;
        damped = std::lerp(cell, damped, roomDamping);
        cell = dry[i] + damped * roomFeedback;
    }
}

// An all-pass filter: it smears the echoes in time but leaves the balance of frequencies alone.
void diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + delayed / 2;
        samples[i] = delayed - line[i % delay] / 2;
    }
}

} // namespace

// Dividing by the peak makes the drive act alike on quiet and loud mixes. With a drive of 2 the
// peak becomes 0.96 and a sample at half the peak 0.76.
void saturate(Samples& samples, double drive) {
    float peak = silence;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample = static_cast<float>(std::tanh(drive * sample / peak));
}

void addRoom(Samples& samples, double amount) {
    // Lengthened first, so that the echoes ring on through the added silence.
    samples.resize(samples.size() + roomTail);
    Samples wet(samples.size());
    // Delays in samples, 24 to 40 ms. All are primes, so their repeats seldom coincide.
    for (const size_t delay : {1051, 1201, 1327, 1459, 1613, 1777})
        addEchoes(samples, delay, wet);
    for (const size_t delay : {233, 347, 523})
        diffuse(wet, delay);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += static_cast<float>(wet[i] * amount / 4);
}

void wrapIntoLoop(Samples& samples, double seconds) {
    // At least one sample, as the length is a divisor below. In a loop of 2 s, sample 88200 lands
    // on sample 0.
    Samples loop(std::max<size_t>(1, static_cast<size_t>(seconds * sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i)
        loop[i % loop.size()] += samples[i];
    samples = std::move(loop);
}

void normalise(Samples& samples, double decibels) {
    double energy = 0, mostEnergy = 0, peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum: the newest square enters and the one that leaves the window is taken off.
        energy +=
            std::pow(samples[i], 2) - (i < loudnessWindow ? 0 : std::pow(samples[i - loudnessWindow], 2));
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max<double>(peak, std::abs(samples[i]));
    }
    if (peak == 0)
        return;
    const double wanted = commonLoudness * std::pow(10, decibels / 20);
    // The smaller gain wins, so a sound with sharp peaks may stay quieter than wanted. A sound
    // shorter than the window is still averaged over all of it.
    const double gain = std::min(wanted / std::sqrt(mostEnergy / loudnessWindow), highestPeak / peak);
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

void trimSilentEnd(Samples& samples) {
    while (samples.size() > loudnessWindow && std::abs(samples.back()) < silence)
        samples.pop_back();
}

std::string encodeMp3(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), sampleRate);
    // Set explicitly, as LAME may otherwise choose a lower rate to suit the bit rate.
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_brate(lame.get(), kilobitsPerSecond);
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        throw Error("the MP3 encoder does not start");

    // The worst case, as LAME documents it, and as much again for the flush.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * 7200);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    // A negative body is an error and passes into tail, so one check covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0)
        throw Error("the MP3 encoder failed");
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace bake
