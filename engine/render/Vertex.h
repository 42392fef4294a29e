// What the renderer draws with.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class Program;
class Texture;

struct Vertex {
    Vec2 position;
    // Premultiplied.
    Color color;
    // (0, 0) is the texture's top left.
    Vec2 texCoord;
};

struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;
};

// The values are OpenGL's.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SourceAlpha = 770,
    OneMinusSourceAlpha = 771,
    DestinationAlpha = 772,
    DestinationColor = 774,
};

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};

// A float, vec2, vec3 or vec4 of a program, by the number of values.
struct Uniform {
    std::string name;
    std::vector<float> values;
};
using Uniforms = std::vector<Uniform>;

// Neighbouring draws with equal materials become one draw call.
struct Material {
    // Null draws the plain vertex colours.
    Texture* texture = nullptr;
    // Null is the standard program.
    Program* program = nullptr;
    const Uniforms* uniforms = nullptr;
    Blend blend;

    bool operator==(const Material&) const = default;
};

} // namespace engine
