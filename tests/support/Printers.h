// How the engine's values read in a failed expectation.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <iosfwd>

namespace engine {
struct JavaCall;

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const JavaCall& call, std::ostream* out);
} // namespace engine

namespace glm {
void PrintTo(const vec2& point, std::ostream* out);
}
