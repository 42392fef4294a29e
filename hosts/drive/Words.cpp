/*
 * Splits a command line into arguments without copying it. rest_ is what has not been read yet,
 * kept free of blanks at both ends, so being empty means that no argument is left. The readers
 * build on each other: rest takes everything, word puts back what follows the first word, and
 * number and point are made from word.
 */
#include "drive/Words.h"

#include "drive/Driver.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <rapidjson/document.h>

namespace drive {

using namespace engine;

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kFarthestPoint = 1e6;

std::string_view trimmed(std::string_view text) {
    // For text of blanks only, min turns npos into the full length, and npos + 1 below wraps to 0;
    // the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12px" is none.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

Words::Words(std::string_view line) : rest_(trimmed(line)) {}

// Reads from a copy, so the words stay for the real read. "1 2 3" is no point, as "2 3" is not a
// number.
bool Words::isPoint() const {
    Words ahead = *this;
    return !isEmpty() && parseNumber(ahead.word("X")) && parseNumber(ahead.rest_);
}

std::string_view Words::word(const char* what) {
    const std::string_view all = rest(what);
    const std::string_view first = all.substr(0, all.find_first_of(kBlanks));
    rest_ = trimmed(all.substr(first.size()));
    return first;
}

std::string_view Words::rest(const char* what) {
    if (isEmpty())
        throw Refusal(format("%s is missing", what));
    return std::exchange(rest_, {});
}

double Words::number(const char* what, double least, double most) {
    const std::optional<double> number = parseNumber(word(what));
    // Written as a negated range so that NaN, which from_chars accepts and which fails every
    // comparison, is refused.
    if (!number || !(*number >= least && *number <= most))
        throw Refusal(format("%s must be a number from %.0f to %.0f", what, least, most));
    return *number;
}

Vec2 Words::point() {
    const double x = number("X", -kFarthestPoint, kFarthestPoint);
    // x has been read in a statement of its own, so the order is certain.
    return {x, number("Y", -kFarthestPoint, kFarthestPoint)};
}

JavaValue Words::json() {
    const std::string_view text = rest("JSON");
    rapidjson::Document value;
    // Iterative parsing keeps deeply nested input from using up the stack.
    if (value.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        throw Refusal("the value is not JSON");
    if (value.IsNull())
        return {};
    if (value.IsBool())
        return value.GetBool();
    if (value.IsInt())
        return value.GetInt();
    // Also takes whole numbers beyond 32 bits. The limit is checked before narrowing, so 1e39 is
    // refused.
    if (value.IsNumber() && std::abs(value.GetDouble()) <= std::numeric_limits<float>::max())
        return value.GetFloat();
    // The length is passed so that a zero character does not cut the string.
    if (value.IsString())
        return std::string(value.GetString(), value.GetStringLength());
    throw Refusal("the value must be null, a boolean, a number or a string");
}

void Words::end() const {
    if (!isEmpty())
        throw Refusal("unexpected " + std::string(rest_));
}

} // namespace drive
