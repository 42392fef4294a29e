/*
 * Bends a progress along one of the named curves and finds a curve by its name. Each family
 * supplies only its "in" form, from which `applyEase` derives the other two by mirroring. Both
 * functions count through families and sides in the order of `Ease`, so the enum and the two
 * tables must change together.
 */
#include "engine/actions/Easing.h"

#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

float bounceIn(float t) {
    // Arcs of one parabola, each a quarter as high as the one before.
    const auto arc = [x = 1 - t](float center, float height) {
        // The arcs touch zero where their neighbours begin, so the largest of the four is the one
        // in play. At t = 1 the first gives 1; at t = 0 the last gives 0.
        const float offset = 2.75f * x - center;
        return height - offset * offset;
    };
    return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

struct Family {
    std::string_view name;
    float (*easeIn)(float);
};

// In the order of Ease, where each has three members.
constexpr std::array<Family, 9> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circle", [](float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }},
    {"back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"bounce", bounceIn},
}};

enum Side { In, Out, InOut };
constexpr std::array<std::string_view, 3> kSides{"In", "Out", "InOut"};

} // namespace

float applyEase(Ease ease, float t) {
    // The formulas are not all exact at the ends: "expo" gives 2 to the power -10 at 0.
    if (ease == Ease::Linear || t == 0 || t == 1)
        return t;
    // `CubicOut` is 8, so the index is 7: family 2, side 1. At t = 0.5 it gives 1 - 0.125 = 0.875.
    const int index = static_cast<int>(ease) - 1;
    const auto curve = kFamilies[index / kSides.size()].easeIn;
    switch (index % kSides.size()) {
    case In: return curve(t);
    case Out: return 1 - curve(1 - t);
    default: return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    }
}

std::optional<Ease> parseEase(std::string_view name) {
    if (name == "linear")
        return Ease::Linear;
    int value = 1;
    for (const Family& family : kFamilies) {
        for (const std::string_view side : kSides) {
            // The whole rest must match, so "sineInOut" is not taken for "sineIn".
            if (name.starts_with(family.name) && name.substr(family.name.size()) == side)
                return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}

} // namespace engine
