/*
 * Turns a locale name from the environment into lower-case codes, with the defaults of Locale when
 * it finds none.
 */
#include "desktop/Locale.h"

#include <cctype>
#include <cstdlib>

namespace desktop {

namespace {

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return result;
}

// Java long gave Indonesian as "in"; both other Norwegian codes become "nb".
std::string asOnPhones(const std::string& language) {
    if (language == "id")
        return "in";
    if (language == "no" || language == "nn")
        return "nb";
    return language;
}

} // namespace

Locale Locale::parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@:"));
    const std::string_view language = name.substr(0, name.find('_'));
    if (language.size() != 2)
        return {};
    // "pt_BR.UTF-8" was cut to "pt_BR" above, so the country starts at index 3 and gives "br".
    return {asOnPhones(lowerCase(language)), name.size() > 3 ? lowerCase(name.substr(3)) : ""};
}

Locale Locale::fromEnvironment() {
    // The first variable that is not empty decides, even if its name then parses to the defaults.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name)
            return parse(name);
    }
    return {};
}

} // namespace desktop
