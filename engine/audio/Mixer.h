// The sound device under both players. Until a host opens it, and where there is none, everything works
// in silence. A play id is never 0 and never used twice, so stopping a sound that is over is harmless.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using PlayId = unsigned;

// The id of a sound that did not start.
inline constexpr PlayId kNoSound = ~0u;

class Mixer {
public:
    // Whose sound it is, so that each player can stop and pause its own.
    enum class Bus { Sounds, Effects, Music };

    struct Playback {
        Bus bus = Bus::Sounds;
        bool loop = false;
        float volume = 1;
        // From -1, left, to 1, right.
        float pan = 0;
    };

    Mixer();
    ~Mixer();

    // For the host. False when there is no sound device. It is closed when the run ends.
    bool open();
    // For the host: hears of every sound that starts, with or without a device.
    void setObserver(std::function<void(const std::string& file)> observer);
    // For the stage: holds every sound while the application is in the background.
    void setSuspended(bool suspended);

    // A file that is missing or cannot be decoded is reported as a missing asset.
    bool preload(std::string_view file);
    PlayId play(std::string_view file, Playback playback);

    // Without a device a single sound is over at once, and a loop plays until it is stopped.
    bool isPlaying(PlayId id) const;
    int loopsPlaying() const;

    void stop(PlayId id);
    void stop(Bus bus);
    void setPaused(PlayId id, bool paused);
    void setPaused(Bus bus, bool paused);

private:
    struct State;
    std::unique_ptr<State> state_;
};

Mixer& mixer();

} // namespace engine
