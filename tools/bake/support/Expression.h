// The little language between braces that all sources share: arithmetic, comparison, choice and the
// functions of Functions.h.
#pragma once

#include <string>
#include <string_view>

namespace bake {

class Scope;

std::string evaluate(std::string_view expression, const Scope& scope);
// Replaces every {expression} in the text with its value; "{{" is a brace.
std::string interpolate(std::string_view text, const Scope& scope);
// Everything is true but "", "0" and "false".
bool isTrue(std::string_view value);

} // namespace bake
