// Sound effects that are stopped by the id they were started under.
#pragma once

#include "engine/audio/Mixer.h"

namespace engine {

class SoundPlayer {
public:
    void preload(std::string_view file);
    // Never 0; kNoSound when the file cannot be played.
    PlayId play(std::string_view file, bool loop = false, float volume = 1);
    void stop(PlayId id);
    void stopAll();
};

SoundPlayer& soundPlayer();

} // namespace engine
