#include "engine/storage/ProgramFolder.h"

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::string programFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "";
}

std::string assetsOfProgram() {
    const fs::path beside = programFolder() + "assets/";
    const fs::path above = fs::path(programFolder() + "../assets/").lexically_normal();
    std::error_code ignored;
    return !fs::is_directory(beside, ignored) && fs::is_directory(above, ignored) ? above : beside;
}

} // namespace engine
