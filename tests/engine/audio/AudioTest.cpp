/*
 * Plays a generated WAV file through the mixer, with no sound driver or with SDL's dummy one, and
 * checks ids, trimming, pausing and the choice of channels. Tests that need channels open the
 * dummy driver first, then ask SDL_mixer itself how many are paused or playing.
 */
#include "engine/audio/Clip.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include "support/StorageTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

using namespace engine;

namespace {

constexpr int kFrameBytes = 4;

// A WAV file in the device's own format: a steady level between two silences.
std::string wave(int silentFrames, int loudFrames) {
    // The number's four bytes as they lie in memory, which matches the WAV order on little-endian
    // machines.
    const auto word = [](int value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::string silence(silentFrames * kFrameBytes, '\0');
    const std::string samples = silence + std::string(loudFrames * kFrameBytes, '\x20') + silence;
    // Two words hold two 16-bit fields each, the lower half first: 0x20001 is PCM with 2 channels,
    // and 0x100000 | 4 is 4 bytes per frame with 16 bits per sample.
    const std::string format = word(0x20001) + word(Clip::kSampleRate) +
                               word(Clip::kSampleRate * kFrameBytes) + word(0x100000 | kFrameBytes);
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the samples.
    return "RIFF" + word(samples.size() + 36) + "WAVEfmt " + word(16) + format + "data" +
           word(samples.size()) + samples;
}

class AudioTest : public StorageTest {
protected:
    AudioTest() { packaged.write("hum.wav", wave(2000, 5000)); }

    bool openDevice(const char* driver) {
        // Has to be set before the mixer opens, as SDL reads it when its audio starts.
        setenv("SDL_AUDIODRIVER", driver, true);
        const bool opened = mixer().open();
        // SDL_mixer marks a pause with its time, so one in the very first millisecond does not count.
        while (SDL_GetTicks() == 0)
            SDL_Delay(1);
        return opened;
    }
};

TEST_F(AudioTest, WithoutADeviceSoundsAreStillCountedAndMissed) {
    ASSERT_FALSE(openDevice("none-such"));
    std::vector<std::string> heard;
    mixer().setObserver([&](const std::string& file) { heard.push_back(file); });

    const PlayId loop = soundPlayer().play("hum.wav", true);
    // Without a device a sound still gets an id and counts as playing until it is stopped.
    EXPECT_NE(loop, 0u);
    EXPECT_TRUE(mixer().isPlaying(loop));
    soundPlayer().stop(loop);
    EXPECT_FALSE(mixer().isPlaying(loop));

    EXPECT_EQ(soundPlayer().play("absent.mp3"), kNoSound);
    EXPECT_EQ(heard, std::vector<std::string>{"hum.wav"});
    EXPECT_EQ(missingAssets(), std::vector<std::string>{"absent.mp3"});
}

TEST_F(AudioTest, DecodingTrimsThePaddingAndRefusesNoise) {
    ASSERT_TRUE(openDevice("dummy"));
    // Both silences of 2000 frames are gone; the 5000 loud ones remain, 20000 bytes.
    EXPECT_EQ(Clip::decode(files().readBytes("hum.wav"))->chunk()->alen, 5000u * kFrameBytes);

    packaged.write("broken.mp3", "this is no sound at all");
    EXPECT_EQ(soundPlayer().play("broken.mp3"), kNoSound);
    EXPECT_TRUE(log.has("broken.mp3"));
}

TEST_F(AudioTest, PausedMusicStaysPausedAfterTheBackground) {
    ASSERT_TRUE(openDevice("dummy"));
    musicPlayer().playMusic("hum.wav", true);
    soundPlayer().play("hum.wav", true);
    musicPlayer().pauseMusic();

    mixer().setSuspended(true);
    // Mix_Paused(-1) counts the paused channels: music and loop together. After the background
    // just the music, paused by hand, may remain.
    EXPECT_EQ(Mix_Paused(-1), 2);
    mixer().setSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 1);
    musicPlayer().resumeMusic();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(AudioTest, AFloodOfEffectsNeverCutsALoopAndEachPlayerStopsItsOwn) {
    ASSERT_TRUE(openDevice("dummy"));
    // Holds the channels still, so that no effect ends by itself during the test.
    mixer().setSuspended(true);
    const PlayId loop = soundPlayer().play("hum.wav", true);
    const PlayId oldest = musicPlayer().playEffect("hum.wav");
    PlayId newest = kNoSound;
    // More effects than there are channels. Room is made by dropping the oldest effect, though the
    // loop is older still.
    for (int i = 0; i < 100; ++i)
        newest = musicPlayer().playEffect("hum.wav");
    EXPECT_FALSE(mixer().isPlaying(oldest));
    EXPECT_TRUE(mixer().isPlaying(newest));

    musicPlayer().stopAllEffects();
    EXPECT_TRUE(mixer().isPlaying(loop));
    // A paused channel still counts as playing here, so the 1 is the loop.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

} // namespace
