// The user's language and country, in the two-letter lower-case codes that a phone would give.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

struct Locale {
    // From a name such as "pt_BR.UTF-8". One without a two-letter language, such as "C", is English.
    static Locale parse(std::string_view name);
    static Locale fromEnvironment();

    std::string language = "en";
    std::string country;
};

} // namespace desktop
