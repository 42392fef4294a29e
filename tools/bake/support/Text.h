// Small operations on UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string trim(std::string_view text);
// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);
// Splits at white space; 'single quotes' keep a word together or make an empty one.
std::vector<std::string> words(std::string_view text);
// One string for each code point.
std::vector<std::string> characters(const std::string& text);

std::optional<double> parseNumber(std::string_view text);
// Throws when the text is no number.
double toNumber(std::string_view text);
// To six decimals, without trailing zeros.
std::string toText(double number);

std::string escapeXml(std::string_view text);
// A digest in hexadecimal, fit to name a file by its content.
std::string digest(std::string_view bytes);

} // namespace bake
