/*
 * Finds the executable through the Linux link /proc/self/exe and resolves "assets" beside it;
 * appending an empty component leaves the trailing slash.
 */
#include "engine/storage/ProgramFolder.h"

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::string programFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "";
}

std::string assetsOfProgram() {
    std::error_code ignored;
    return fs::weakly_canonical(programFolder() + "assets", ignored) / "";
}

} // namespace engine
