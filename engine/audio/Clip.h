// A sound decoded for the open device, without the silence that an MP3 encoder puts at both ends: in front
// it would make a click feel late, and in a loop it would be a gap.
#pragma once

#include "engine/core/Bytes.h"

#include <memory>

struct Mix_Chunk;

namespace engine {

class Clip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Null when the bytes are no sound.
    static std::unique_ptr<Clip> decode(ByteView encoded);

    Mix_Chunk* chunk() const { return audible_.get(); }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    std::unique_ptr<Mix_Chunk, FreeChunk> whole_;
    // Borrows its samples from the whole.
    std::unique_ptr<Mix_Chunk, FreeChunk> audible_;
};

} // namespace engine
