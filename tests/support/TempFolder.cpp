/*
 * Owns a folder made by mkdtemp under the system's temporary directory and resolves names by
 * joining them to its path.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "plankor-test-XXXXXX") {
    // The six X are replaced in place, so the slash can be added only afterwards.
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), path_);
    path_ += '/';
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool TempFolder::has(std::string_view name) const {
    return fs::exists(path(name));
}

std::string TempFolder::read(std::string_view name) const {
    std::ifstream file(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void TempFolder::write(std::string_view name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
}

void TempFolder::remove(std::string_view name) const {
    fs::remove_all(path(name));
}

// The other must be a different folder, since this one is deleted before the copy makes it again.
void TempFolder::copyFrom(const TempFolder& other) const {
    fs::remove_all(path_);
    fs::copy(other.path_, path_, fs::copy_options::recursive);
}
