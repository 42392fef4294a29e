/*
 * Plays decoded clips on a fixed set of SDL_mixer channels and keeps a voice for each sound
 * started. `play` loads the clip, drops the voices that are over, takes a channel, starts the
 * sound and only then records it and tells the observer. Without a device the voices are kept with
 * no channel, so loops can still be counted and stopped. Stopping and pausing pick voices by id or
 * by bus and share the same two helpers.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Clip.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {

// At 44100 frames a second this is about 12 ms of sound.
constexpr int kBufferFrames = 512;
constexpr int kVoices = 32;
// Must not reach SDL_mixer, where channel -1 means all channels; hence the checks before each halt
// and pause.
constexpr int kNoChannel = -1;

struct Voice {
    PlayId id;
    Mixer::Playback playback;
    int channel = kNoChannel;
    bool paused = false;

    // `Mix_Playing` also counts a paused channel as playing, so a paused sound is not over.
    bool isOver() const { return channel == kNoChannel ? !playback.loop : !Mix_Playing(channel); }
};

int level(float fraction, int full) {
    return static_cast<int>(std::clamp(fraction, 0.0f, 1.0f) * full);
}

} // namespace

struct Mixer::State {
    bool isOpen = false;
    bool suspended = false;
    PlayId lastId = 0;
    std::function<void(const std::string&)> observer;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
    // Oldest first.
    std::vector<Voice> voices;

    // A failed decode is kept as null, so the file is not read again. The pointer stays valid
    // until the mixer is destroyed, as clips are not removed before.
    const Clip* clipOf(std::string_view file) {
        auto found = clips.find(file);
        if (found == clips.end())
            found = clips.emplace(file, Clip::decode(files().readBytes(file))).first;
        return found->second.get();
    }

    // With every channel busy, the oldest sound that would end anyway makes room.
    int freeChannel() {
        // A channel belongs to its voice as long as the voice is listed, even after the sound has
        // ended, so `play` clears out finished voices first.
        for (int channel = 0; channel < kVoices; ++channel)
            if (std::ranges::find(voices, channel, &Voice::channel) == voices.end())
                return channel;
        const auto oldest = std::ranges::find_if(voices, [](const Voice& voice) {
            return !voice.playback.loop && voice.playback.bus != Bus::Music;
        });
        if (oldest == voices.end())
            return kNoChannel;
        // A copy, because `stop` erases the voice that `oldest` points to.
        const Voice victim = *oldest;
        stop([&](const Voice& voice) { return voice.id == victim.id; });
        return victim.channel;
    }

    bool start(Voice& voice, const Clip& clip) {
        voice.channel = freeChannel();
        if (voice.channel == kNoChannel)
            return false;
        const Playback& playback = voice.playback;
        Mix_Volume(voice.channel, level(playback.volume, MIX_MAX_VOLUME));
        // The side away from the sound gets quieter and the other stays full: a pan of 0.5 gives
        // 127 on the left, and 1.5 is clamped to 255 on the right.
        Mix_SetPanning(voice.channel, level(1 - playback.pan, 255), level(1 + playback.pan, 255));
        if (Mix_PlayChannel(voice.channel, clip.chunk(), playback.loop ? -1 : 0) < 0)
            return false;
        // A sound that starts while the mixer is suspended is held at once.
        applyPause(voice);
        return true;
    }

    void applyPause(const Voice& voice) const {
        // The two reasons to pause are kept apart: a voice paused by its player stays paused when
        // the suspension ends.
        if (voice.channel != kNoChannel)
            (suspended || voice.paused ? Mix_Pause : Mix_Resume)(voice.channel);
    }

    void stop(std::function<bool(const Voice&)> matches) {
        // Halts before erasing, since the channel number is known only from the voice.
        for (const Voice& voice : voices)
            if (matches(voice) && voice.channel != kNoChannel)
                Mix_HaltChannel(voice.channel);
        std::erase_if(voices, matches);
    }

    void setPaused(std::function<bool(const Voice&)> matches, bool paused) {
        for (Voice& voice : voices) {
            if (matches(voice)) {
                voice.paused = paused;
                applyPause(voice);
            }
        }
    }
};

Mixer::Mixer() : state_(std::make_unique<State>()) {}

Mixer::~Mixer() {
    // Clips are decoded only with an open device, so otherwise there is nothing to release.
    if (!state_->isOpen)
        return;
    Mix_HaltChannel(-1);
    // The chunks are freed while SDL_mixer is still open, and after no channel plays them.
    state_->clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
    if (state_->isOpen)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The last 0 allows no change of format: SDL converts for the device, and `Clip` can count on
    // 16-bit stereo samples.
    if (Mix_OpenAudioDevice(Clip::kSampleRate, AUDIO_S16SYS, Clip::kChannels, kBufferFrames, nullptr, 0) !=
        0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kVoices);
    state_->isOpen = true;
    return true;
}

void Mixer::setObserver(std::function<void(const std::string&)> observer) {
    state_->observer = std::move(observer);
}

void Mixer::setSuspended(bool suspended) {
    state_->suspended = suspended;
    for (const Voice& voice : state_->voices)
        state_->applyPause(voice);
}

bool Mixer::preload(std::string_view file) {
    // Without a device only the existence of the file is checked; nothing is decoded.
    const bool available = state_->isOpen ? state_->clipOf(file) != nullptr : files().exists(file);
    if (!available)
        reportMissing(file);
    return available;
}

PlayId Mixer::play(std::string_view file, Playback playback) {
    if (!preload(file))
        return kNoSound;
    std::erase_if(state_->voices, [](const Voice& voice) { return voice.isOver(); });
    // Counts up before use, so the first id is 1.
    Voice voice{++state_->lastId, playback};
    // Fails when each channel is held by a loop or by music. The voice is listed only after this,
    // so `freeChannel` does not see it.
    if (state_->isOpen && !state_->start(voice, *state_->clipOf(file)))
        return kNoSound;
    state_->voices.push_back(voice);
    if (state_->observer)
        state_->observer(std::string(file));
    return voice.id;
}

bool Mixer::isPlaying(PlayId id) const {
    const auto voice = std::ranges::find(state_->voices, id, &Voice::id);
    return voice != state_->voices.end() && !voice->isOver();
}

int Mixer::loopsPlaying() const {
    // Needs no check for ended sounds, as a loop stays listed until it is stopped; paused loops
    // count too.
    return static_cast<int>(
        std::ranges::count_if(state_->voices, [](const Voice& voice) { return voice.playback.loop; }));
}

void Mixer::stop(PlayId id) {
    state_->stop([id](const Voice& voice) { return voice.id == id; });
}

void Mixer::stop(Bus bus) {
    state_->stop([bus](const Voice& voice) { return voice.playback.bus == bus; });
}

void Mixer::setPaused(PlayId id, bool paused) {
    state_->setPaused([id](const Voice& voice) { return voice.id == id; }, paused);
}

void Mixer::setPaused(Bus bus, bool paused) {
    state_->setPaused([bus](const Voice& voice) { return voice.playback.bus == bus; }, paused);
}

Mixer& mixer() {
    return *instance<Mixer>();
}

} // namespace engine
