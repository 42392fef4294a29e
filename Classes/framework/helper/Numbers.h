// Arithmetic on numbers that come from files and so may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int clampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Stops at the ends of int's range instead of overflowing.
constexpr int saturatingAdd(int a, int b) {
    return clampToInt(std::int64_t{a} + b);
}
