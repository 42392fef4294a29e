// The least that a frame of the game can cost: background, board, top bar, tray and 70 blocks as plain
// blended quads of one texture, in one draw call. It uses the game's pictures, and none of the engine's
// drawing.
#pragma once

#include "Samples.h"
#include "engine/core/Geometry.h"

namespace bench {

class Floor {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1440;

    // In the current context, which must outlive it.
    Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    // Adds the times of that many frames, each to glFinish.
    void measure(int frames, Samples& times);

private:
    struct Corner {
        engine::Vec2 position;
        engine::Vec2 texCoord;
    };

    // `source` is in the texture's pixels from its top left.
    void addQuad(const engine::Rect& source, engine::Vec2 origin);
    void draw() const;

    std::vector<Corner> corners_;
    unsigned texture_ = 0;
    unsigned program_ = 0;
};

} // namespace bench
