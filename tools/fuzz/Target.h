// A reader of bytes that the game cannot trust, together with what the game then does with them. A target has
// found a fault when the process dies: of a sanitizer's report, an exception, or a failed `require`.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

class Rig;

using Inputs = std::vector<std::string>;

struct Target {
    const char* name;
    // Well-formed inputs to begin with.
    Inputs (*seeds)(Rig&);
    void (*run)(Rig&, const std::string& input);
};

// What the game has saved itself.
std::vector<Target> saveTargets();
// Levels, tables and texts, from a pack, a server or a copy in the writable folder.
std::vector<Target> tableTargets();
// What is drawn, from the same places.
std::vector<Target> assetTargets();

std::vector<Target> allTargets();
// Throws std::runtime_error when there is none of that name.
Target targetCalled(const std::string& name);

void require(bool holds, const char* rule);

// For a target that feeds several readers: the first byte of the input chooses, and the rest is the text.
template <class Choices>
auto chosen(const Choices& choices, const std::string& input) {
    const std::size_t index = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % std::size(choices);
    return std::pair(choices[index], input.empty() ? input : input.substr(1));
}

} // namespace fuzz
