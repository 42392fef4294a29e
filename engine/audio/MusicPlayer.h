// The simple player: one piece of background music at a time, and effects by file name.
#pragma once

#include "engine/audio/Mixer.h"

namespace engine {

class MusicPlayer {
public:
    // Of music or of an effect.
    void preload(std::string_view file);

    // Takes the place of the music that is playing.
    void playMusic(std::string_view file, bool loop = false);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    // Never 0; kNoSound when the file cannot be played.
    PlayId playEffect(std::string_view file, bool loop = false, float pan = 0, float gain = 1);
    void stopEffect(PlayId id);
    void pauseEffect(PlayId id);
    void resumeEffect(PlayId id);
    void stopAllEffects();
};

MusicPlayer& musicPlayer();

} // namespace engine
