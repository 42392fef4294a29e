#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircleIn, CircleOut, CircleInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

// Maps 0 to 0 and 1 to 1; the back and elastic curves overshoot in between.
float applyEase(Ease ease, float t);
// From "linear", "sineIn", "backOut" and so on.
std::optional<Ease> parseEase(std::string_view name);

} // namespace engine
