// What each level of a set is about, and how hard it should be. A set brings in one thing at a time, in a
// lesson and a level of practice, and mixes it with the others only after that. The difficulty rises in
// waves, whose crests are the levels that pay a badge or coins.
#pragma once

#include <cstdint>
#include <vector>

namespace levels::events {

inline constexpr int kLevelsPerSet = 80;

enum class Goal { Ruby, Sapphire, Emerald, Ice, Letters, Bottles, Bubbles, Fish, Shells };

constexpr bool isGem(Goal goal) {
    return goal <= Goal::Emerald;
}
constexpr bool isBubble(Goal goal) {
    return goal >= Goal::Bubbles;
}

struct Brief {
    int level = 0;
    // None in a score level.
    std::vector<Goal> goals;
    // What stands on the board of a score level without being asked for.
    std::vector<Goal> obstacles;
    // The first sight of its goal.
    bool isLesson = false;
    // From 0 to 1.
    double difficulty = 0;
};

std::vector<Brief> planSet(int set, std::uint32_t seed);

} // namespace levels::events
