#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Eight bits a channel. Alpha is straight everywhere but in vertices and textures.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    // The colour a fraction `t` of the way to another; overshoots are clamped.
    static Color mix(Color from, Color to, float t);

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }

    constexpr Color operator*(Color other) const {
        constexpr auto scale = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace engine
