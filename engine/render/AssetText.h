// What the readers of sheets, indexes and fonts have in common.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// The path of a file that lies in the same folder as another.
inline std::string besideFile(std::string_view path, std::string_view name) {
    return std::string(path.substr(0, path.rfind('/') + 1)).append(name);
}

// Takes the first line off a text.
inline std::string_view takeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace engine
