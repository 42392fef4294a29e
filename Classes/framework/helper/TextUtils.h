// Cutting texts, and numbers to and from text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces between the delimiters, the empty ones included: "a,,b," has four and "" has one.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

// Digits in groups of three, as "1,234,567"; "0" for anything below 1.
std::string splitSpecNumber(int value);
// The coin balance in that form.
std::string splitNumber();

// What atoi gives, except that a number too large for an int stops at the end of its range.
int toInt(const std::string& text);
// Nothing unless the whole text is a decimal number that fits an int.
std::optional<int> parseInt(std::string_view text);
