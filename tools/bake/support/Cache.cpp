#include "support/Cache.h"

#include "support/Files.h"
#include "support/Text.h"

namespace bake {

// Raise it with any change to the baker that makes other bytes of the same description.
constexpr const char* revision = "3";

std::string Cache::keyOf(const std::string& description) {
    return digest(revision + description);
}

bool Cache::has(const std::string& key) const {
    return fileExists(pathOf(key));
}

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
    if (has(key))
        return readFile(pathOf(key));
    std::string bytes = make();
    writeFile(pathOf(key), bytes);
    return bytes;
}

std::string Cache::pathOf(const std::string& key) const {
    return folder_ + "/" + key.substr(0, 2) + "/" + key.substr(2);
}

} // namespace bake
