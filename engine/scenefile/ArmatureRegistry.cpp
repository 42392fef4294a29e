/*
 * Keeps a set of paths whose files existed when they were added; the files' contents are not read
 * here.
 */
#include "engine/scenefile/ArmatureRegistry.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

bool ArmatureRegistry::add(std::string_view path) {
    if (!files().exists(path)) {
        reportMissing(path);
        return false;
    }
    // Adding a path twice keeps one entry, so a single remove drops it.
    paths_.emplace(path);
    return true;
}

void ArmatureRegistry::remove(std::string_view path) {
    paths_.erase(std::string(path));
}

bool ArmatureRegistry::has(std::string_view path) const {
    return paths_.contains(path);
}

ArmatureRegistry& armatures() {
    return *instance<ArmatureRegistry>();
}

} // namespace engine
