// The functions that an expression can call; docs/assets.md lists them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bake {

class Scope;

std::string callFunction(const std::string& name, const std::vector<std::string>& arguments,
                         const Scope& scope);

// Red, green, blue and alpha from 0 to 255.
using Color = std::array<double, 4>;
// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa", and throws on anything else.
Color parseColor(const std::string& text);
// "#rrggbbaa"
std::string colorText(const Color& color);

} // namespace bake
