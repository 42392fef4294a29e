/*
 * Cuts, parses and formats text for the rest of the baker. Malformed input ends in an Error,
 * except in parseNumber, which returns nothing so that callers can treat the text as a word.
 * toText writes plain decimals that parseNumber reads back.
 */
#include "support/Text.h"

#include "support/Problems.h"

#include <glib.h>

#include <charconv>
#include <cmath>

namespace bake {

constexpr std::string_view whiteSpace = " \t\r\n";

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == text.npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // At the last piece the search gives npos; clamped to the size, end + 1 ends the loop,
        // where npos + 1 would wrap to 0 and start over.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    for (size_t start = text.find_first_not_of(whiteSpace); start != text.npos;) {
        // A quote counts only at the start of a word: "don't" stays whole, and "a 'b c' ''" gives
        // a, "b c" and an empty word. An unclosed quote runs to the end of the text.
        const bool quoted = text[start] == '\'';
        start += quoted;
        const size_t end = std::min(text.find_first_of(quoted ? "'" : whiteSpace, start), text.size());
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(whiteSpace, end + 1);
    }
    return found;
}

std::vector<std::string> characters(const std::string& text) {
    // g_utf8_next_char trusts the lead byte for the length, so on a broken sequence it could step
    // over the terminating zero.
    if (!g_utf8_validate(text.c_str(), -1, nullptr))
        throw Error("a text is not UTF-8");
    std::vector<std::string> found;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        found.emplace_back(at, static_cast<const char*>(g_utf8_next_char(at)));
    return found;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "12px" and " 1" are refused. from_chars also accepts
    // "inf" and "nan", which the last test rejects.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text))
        return *number;
    throw Error("\"" + std::string(text) + "\" is not a number");
}

std::string toText(double number) {
    // Written as a negation so that NaN, for which each comparison is false, throws too.
    if (!(std::abs(number) < 1e15))
        throw Error("a calculation has no finite result");
    // 0.1234567 becomes 0.123457. The limit above leaves at most 15 digits before the point, so
    // the result fits the buffer.
    const double rounded = std::round(number * 1e6) / 1e6 + 0.0; // Adding zero drops the sign of -0.
    char digits[48];
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        // An XML parser turns a bare line break in an attribute into a space; the reference
        // survives.
        case '\n': escaped += "&#10;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string digest(std::string_view bytes) {
    char* sum = g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()),
                                            bytes.size());
    // GLib allocated the sum, so it is copied before being freed.
    std::string text = sum;
    g_free(sum);
    return text;
}

} // namespace bake
