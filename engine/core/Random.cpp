/*
 * Draws from one generator, made on first use, so a seed fixes the sequence shared by all callers.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace engine {

namespace {

std::mt19937& generator() {
    static std::mt19937 twister{std::random_device{}()};
    return twister;
}

} // namespace

void Random::seed(std::uint32_t value) {
    generator().seed(value);
    std::srand(value);
}

int Random::between(int low, int high) {
    // The distribution requires low <= high; reversed bounds return early and draw nothing,
    // leaving the sequence where it was.
    return high < low ? low : std::uniform_int_distribution(low, high)(generator());
}

float Random::fraction() {
    // The largest outputs would round up to 1 as floats.
    constexpr float kBelowOne = 1 - 0x1p-24f;
    return std::min(static_cast<float>(generator()()) * 0x1p-32f, kBelowOne);
}

} // namespace engine
