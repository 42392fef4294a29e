/*
 * Passes effects on to the mixer and holds no state of its own; stopAll ends whatever is on the
 * Sounds bus, including sounds other code started there.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/core/Instance.h"

namespace engine {

void SoundPlayer::preload(std::string_view file) {
    mixer().preload(file);
}

PlayId SoundPlayer::play(std::string_view file, bool loop, float volume) {
    return mixer().play(file, {.bus = Mixer::Bus::Sounds, .loop = loop, .volume = volume});
}

void SoundPlayer::stop(PlayId id) {
    mixer().stop(id);
}

void SoundPlayer::stopAll() {
    mixer().stop(Mixer::Bus::Sounds);
}

SoundPlayer& soundPlayer() {
    return *instance<SoundPlayer>();
}

} // namespace engine
