/*
 * Holds the functions that expressions can call, and the conversion between colours and text.
 * callFunction finds the name in a table and passes on a Call, through which the function reads
 * its arguments as text or as numbers. Results go back as text, so they can be arguments of the
 * next call. Colours are worked on as four channels from 0 to 255 and rounded only when written.
 */
#include "support/Functions.h"

#include "data/StringTables.h"
#include "support/Problems.h"
#include "support/Scope.h"
#include "support/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace bake {

namespace {

// Angles in expressions are in degrees: multiplying by this gives radians, and dividing turns them
// back, so atan2(1, 1) is 45.
constexpr double degree = std::numbers::pi / 180;

// Only refers to the arguments and the scope, so it must not outlive the call.
struct Call {
    const std::vector<std::string>& arguments;
    const Scope& scope;

    const std::string& text(size_t i) const {
        // Functions do not check their number of arguments; a missing one is noticed here when it
        // is read.
        if (i >= arguments.size())
            throw Error("an argument is missing");
        return arguments[i];
    }
    double operator[](size_t i) const { return toNumber(text(i)); }
};

// Opaque colours lose their alpha, so that scenes can use them too.
std::string shortColorText(const Color& color) {
    const std::string text = colorText(color);
    return text.ends_with("ff") ? text.substr(0, 7) : text;
}

// The first value decides between colours and numbers. Halfway from #000 to #fff each channel is
// 127.5, which is written as #808080. Numbers may go beyond both ends when t lies outside 0 to 1.
std::string mix(const std::string& from, const std::string& to, double t) {
    if (!from.starts_with('#'))
        return toText(std::lerp(toNumber(from), toNumber(to), t));
    Color color = parseColor(from);
    const Color other = parseColor(to);
    for (size_t i = 0; i < color.size(); ++i)
        color[i] = std::lerp(color[i], other[i], t);
    return shortColorText(color);
}

std::string alpha(Call call) {
    Color color = parseColor(call.text(0));
    // Scales the alpha that is already there: 0.5 turns #f00 into #ff000080, and #ff000080 into
    // #ff000040.
    color[3] *= call[1];
    return shortColorText(color);
}

// Depends on nothing but its arguments, so the same ones give the same number on every run. The
// comma keeps 1, 23 apart from 12, 3. Four hexadecimal digits over 65536 give a value from 0 up to
// but not including 1.
std::string noise(Call call) {
    std::string seed;
    for (const std::string& argument : call.arguments)
        seed += argument + ",";
    return toText(std::stoi(digest(seed).substr(0, 4), nullptr, 16) / 65536.0);
}

std::string pick(Call call) {
    const auto list = words(call.text(0));
    if (list.empty() || call[1] < 0)
        throw Error("nothing to pick");
    // Drops the fraction and wraps around: index 5 in a list of three words picks the last one.
    return list[static_cast<size_t>(call[1]) % list.size()];
}

std::string pad(Call call) {
    const std::string& text = call.text(0);
    // pad(7, 3) gives 007. A text that is long enough already stays whole, as the maximum keeps
    // the count from going negative.
    return std::string(static_cast<size_t>(std::max(0.0, call[1] - text.size())), '0') + text;
}

// Takes the name as a value, so an expression can put it together, as in var('size' + i).
std::string variable(Call call) {
    if (const std::string* value = call.scope.find(call.text(0)))
        return *value;
    throw Error("no variable " + call.text(0));
}

std::string localText(Call call) {
    const std::string* language = call.scope.find("language");
    if (!language || !call.scope.strings())
        throw Error("a text key needs <lettered> or <languages> around it");
    std::string text = call.scope.strings()->text(*language, call.text(0));
    // Each argument after the key replaces the next % and the character behind it. The search goes
    // on after the inserted text, so a % within an argument stays. Surplus arguments are ignored.
    for (size_t i = 1, at = text.find('%'); i < call.arguments.size() && at != text.npos; ++i) {
        text.replace(at, 2, call.text(i));
        at = text.find('%', at + call.text(i).size());
    }
    return text;
}

// In clamp the upper bound is applied last and wins if the bounds are crossed. lighten and darken
// are mixes towards white and black.
const std::map<std::string, std::string (*)(Call)> functions = {
    {"min", [](Call c) { return toText(std::min(c[0], c[1])); }},
    {"max", [](Call c) { return toText(std::max(c[0], c[1])); }},
    {"clamp", [](Call c) { return toText(std::min(std::max(c[0], c[1]), c[2])); }},
    {"abs", [](Call c) { return toText(std::abs(c[0])); }},
    {"floor", [](Call c) { return toText(std::floor(c[0])); }},
    {"ceil", [](Call c) { return toText(std::ceil(c[0])); }},
    {"round", [](Call c) { return toText(std::round(c[0])); }},
    {"sqrt", [](Call c) { return toText(std::sqrt(c[0])); }},
    {"pow", [](Call c) { return toText(std::pow(c[0], c[1])); }},
    {"sin", [](Call c) { return toText(std::sin(c[0] * degree)); }},
    {"cos", [](Call c) { return toText(std::cos(c[0] * degree)); }},
    {"atan2", [](Call c) { return toText(std::atan2(c[0], c[1]) / degree); }},
    {"mix", [](Call c) { return mix(c.text(0), c.text(1), c[2]); }},
    {"lighten", [](Call c) { return mix(c.text(0), "#fff", c[1]); }},
    {"darken", [](Call c) { return mix(c.text(0), "#000", c[1]); }},
    {"length", [](Call c) { return std::to_string(words(c.text(0)).size()); }},
    {"alpha", alpha},
    {"noise", noise},
    {"pick", pick},
    {"pad", pad},
    {"var", variable},
    {"text", localText},
};

} // namespace

std::string callFunction(const std::string& name, const std::vector<std::string>& arguments,
                         const Scope& scope) {
    const auto found = functions.find(name);
    if (found == functions.end())
        throw Error("no function " + name);
    return found->second({arguments, scope});
}

Color parseColor(const std::string& text) {
    const size_t digits = text.size() - 1;
    // The # is tested first, so an empty text is refused before its wrapped digit count matters.
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos ||
        (digits != 3 && digits != 4 && digits != 6 && digits != 8))
        throw Error("\"" + text + "\" is not a colour");
    const size_t width = digits > 4 ? 2 : 1;
    Color color = {0, 0, 0, 255};
    // A single digit is doubled by the factor 17: 8 becomes 136, which is 88 in hexadecimal. With
    // three or six digits the alpha keeps its 255.
    for (size_t i = 0; i < digits / width; ++i)
        color[i] = std::stoi(text.substr(1 + i * width, width), nullptr, 16) * (width == 1 ? 17 : 1);
    return color;
}

std::string colorText(const Color& color) {
    std::string text = "#";
    for (const double channel : color) {
        char digits[12];
        // Adding 0.5 before the cast rounds to the nearest number. The clamp comes first, so 255
        // becomes 255.5 and still gives ff, and each channel fills exactly two digits.
        std::snprintf(digits, sizeof digits, "%02x", static_cast<int>(std::clamp(channel, 0.0, 255.0) + 0.5));
        text += digits;
    }
    return text;
}

} // namespace bake
