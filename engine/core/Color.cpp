/*
 * Turns hex text into colours and blends them channel by channel.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character was no hex digit. Eight digits at most always fit
    // 32 bits.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // Makes the short form opaque: ff8000 becomes ff8000ff.
    if (text.size() == 7)
        value = value << 8 | 0xff;
    const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) {
        // Adding 0.5 rounds to nearest: half-way from 0 to 255 gives 128. The clamp must precede
        // the cast, which is undefined out of range.
        return static_cast<std::uint8_t>(std::clamp(a + (b - a) * t + 0.5f, 0.0f, 255.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
