// Colours and small asset files for the tests of drawing.
#pragma once

#include "engine/core/Color.h"

#include <string>

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};
inline constexpr engine::Color kYellow{255, 255, 0};

// A picture of 40 by 40 pixels: red and green above, blue and yellow below.
inline engine::Color quarters(int x, int y) {
    return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kYellow);
}

inline std::string entry(const std::string& key, const std::string& value,
                         const std::string& kind = "string") {
    return "<key>" + key + "</key><" + kind + ">" + value + "</" + kind + ">";
}

inline std::string real(const std::string& key, int value) {
    return entry(key, std::to_string(value), "real");
}

inline std::string plist(const std::string& entries) {
    return "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

inline std::string sheetFile(const std::string& texture, const std::string& frames) {
    return plist(entry("texture", texture) + entry("frames", frames, "dict"));
}

// Up to 20 particles of "dot.png", 10 points wide, that live for a second.
inline std::string particleFile(const std::string& entries) {
    return plist(entries + entry("picture", "dot.png") + real("maxParticles", 20) + real("life", 1) +
                 real("startSize", 10));
}
