/*
 * Makes a uniquely named folder, in shared memory if that is wanted and writable, and deletes it
 * in the destructor.
 */
#include "common/ScratchFolder.h"

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(Medium medium) {
    const bool inMemory = medium == Medium::MemoryIfPossible && access("/dev/shm", W_OK) == 0;
    const fs::path parent = inMemory ? "/dev/shm" : fs::temp_directory_path();
    path_ = parent / "plankor-XXXXXX";
    // Replaces the six X in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make a folder in " + parent.string());
}

ScratchFolder::~ScratchFolder() {
    // Taking the error here keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
