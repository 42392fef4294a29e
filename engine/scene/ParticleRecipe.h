// What a particle file says. Times are in seconds, lengths in points and angles in degrees.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace engine {

struct ParticleRecipe {
    // Each particle draws its own value, up to `variance` either side of the mean.
    struct Range {
        float mean = 0;
        float variance = 0;
    };

    // Read once a run. Null, and reported, when the file is missing or malformed.
    static const ParticleRecipe* load(std::string_view path);

    std::string picture;
    bool additive = false;
    bool attached = false;

    int maxParticles = 0;
    // Below 0 is endless.
    float duration = -1;
    float rate = 0;
    int burst = 0;
    // Half the extent of the box in which particles are born.
    Vec2 spread;

    Range life;
    // Anticlockwise from the right; rotation and spin are clockwise, like a node's.
    Range angle;
    Range speed;
    // The width; the height follows the picture's shape.
    Range startSize;
    Range endSize;
    Range startRotation;
    Range spin;

    Vec2 gravity;
    float drag = 0;
    float radialAccel = 0;
    float tangentialAccel = 0;

    Color startColor;
    Color endColor;
    float colorVariance = 0;
    // The fraction of its life over which a particle appears.
    float fadeIn = 0;
};

} // namespace engine
