// The baked sounds, as the player hears them: decoded and trimmed by the engine.
#include "engine/audio/Clip.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Files.h"
#include "framework/helper/AssetsMgr.h"
#include "support/GameTest.h"

#include <SDL_mixer.h>
#include <cmath>
#include <span>

using namespace engine;

namespace {

using Samples = std::vector<double>;

struct PackagedSoundsTest : GameTest {
    void SetUp() override {
        // Has to be set before the mixer opens; SDL's dummy driver needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        start();
        ASSERT_TRUE(mixer().open());
    }

    // The left channel, from -1 to 1.
    static Samples samplesOf(const char* file) {
        // A file that cannot be decoded gives no samples, so its peak stays 0 and the audibility
        // check fails.
        const auto clip = Clip::decode(files().readBytes(file));
        if (!clip)
            return {};
        const auto* both = reinterpret_cast<const std::int16_t*>(clip->chunk()->abuf);
        // `alen` counts bytes. With two channels, 4000 bytes are 2000 values and so 1000 samples
        // of the left one.
        Samples samples(clip->chunk()->alen / sizeof *both / Clip::kChannels);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = both[i * Clip::kChannels] / 32768.0;
        return samples;
    }
};

// The root mean square, which needs at least one sample: 0.6 and -0.8 give an energy of 1, a mean
// of 0.5 and a strength of about 0.71.
double strengthOf(std::span<const double> samples) {
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

TEST_F(PackagedSoundsTest, EachIsAudibleAndNoneClips) {
    int heard = 0;
    // The numbers run from 0 until the table has no name to give.
    for (int id = 0; const char* file = AssetsMgr::getInstance()->getAudioFileName(Sound{id}); ++id) {
        if (file == std::string_view("audio/empty.mp3"))
            continue;
        double peak = 0;
        for (const double sample : samplesOf(file))
            peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.1) << file;
        EXPECT_LT(peak, 0.9) << file;
        ++heard;
    }
    // Guards against a table that ends early, which the loop alone would accept.
    EXPECT_EQ(heard, 35);
}

TEST_F(PackagedSoundsTest, TheFuseLoopsWithoutAGap) {
    const Samples fuse = samplesOf(AssetsMgr::getInstance()->getAudioFileName(Sound::BombFuse));
    constexpr std::size_t millisecond = Clip::kSampleRate / 1000;
    ASSERT_GT(fuse.size(), 1000 * millisecond);
    const std::span<const double> loop(fuse);
    // Silence at either end would be heard at every repeat, so the outer 2 milliseconds must have
    // over a third of the strength of the whole.
    EXPECT_GT(strengthOf(loop.first(2 * millisecond)), strengthOf(loop) / 3);
    EXPECT_GT(strengthOf(loop.last(2 * millisecond)), strengthOf(loop) / 3);
}

} // namespace
