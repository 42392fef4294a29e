// An animation written as key frames, at 60 frames a second.
#pragma once

#include "engine/core/Geometry.h"

#include <span>

namespace engine {
class Action;
}

struct FrameAnimalInfo {
    int frame = 0;
    int opacity = 255;
    float rotation = 0;
    engine::Vec2 position{0, 0};
    engine::Vec2 scale{1, 1};
};

// Takes on the first key frame at once, and goes evenly from each to the next.
engine::Action* getCustomAnimal(std::span<const FrameAnimalInfo> frames, bool removeAtEnd);
