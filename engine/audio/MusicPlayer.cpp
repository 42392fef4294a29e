/*
 * Gives music and effects their own buses on the shared mixer and keeps no state itself, so
 * pausing or stopping one leaves the other alone.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/core/Instance.h"

namespace engine {

using Bus = Mixer::Bus;

void MusicPlayer::preload(std::string_view file) {
    mixer().preload(file);
}

void MusicPlayer::playMusic(std::string_view file, bool loop) {
    // Keeps music to one piece at a time. The old piece stops even if the new file turns out to be
    // missing.
    stopMusic();
    mixer().play(file, {.bus = Bus::Music, .loop = loop});
}

void MusicPlayer::stopMusic() {
    mixer().stop(Bus::Music);
}

void MusicPlayer::pauseMusic() {
    mixer().setPaused(Bus::Music, true);
}

void MusicPlayer::resumeMusic() {
    mixer().setPaused(Bus::Music, false);
}

PlayId MusicPlayer::playEffect(std::string_view file, bool loop, float pan, float gain) {
    // Gives `kNoSound` on failure, an id that later calls can take without effect.
    return mixer().play(file, {.bus = Bus::Effects, .loop = loop, .volume = gain, .pan = pan});
}

void MusicPlayer::stopEffect(PlayId id) {
    mixer().stop(id);
}

void MusicPlayer::pauseEffect(PlayId id) {
    mixer().setPaused(id, true);
}

void MusicPlayer::resumeEffect(PlayId id) {
    mixer().setPaused(id, false);
}

void MusicPlayer::stopAllEffects() {
    mixer().stop(Bus::Effects);
}

MusicPlayer& musicPlayer() {
    return *instance<MusicPlayer>();
}

} // namespace engine
