/*
 * Splits texts and converts between numbers and text, without throwing on malformed digits.
 */
#include "framework/helper/TextUtils.h"

#include "app/GameShopData.h"
#include "framework/helper/Numbers.h"

#include <charconv>
#include <cstdlib>

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would match at the start for ever, so the whole text becomes the one
    // piece.
    while (!delimiter.empty()) {
        const std::size_t end = text.find(delimiter);
        if (end == std::string_view::npos)
            break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string splitSpecNumber(int value) {
    std::string digits = std::to_string(std::max(value, 0));
    // From the right, so positions still to come stay valid: 1234567 gets commas at 4, then at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, 1, ',');
    return digits;
}

std::string splitNumber() {
    return splitSpecNumber(GameShopData::getInstance()->coinNumber());
}

int toInt(const std::string& text) {
    return clampToInt(std::strtoll(text.c_str(), nullptr, 10));
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses "12x", where parsing stops early, and "", which has no digits.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}
