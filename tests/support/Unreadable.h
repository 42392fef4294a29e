// Makes a file that is there but cannot be read, as after a restore with the wrong owner or on a failing
// card.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace unreadable {

// Each way, and why it cannot be tried here when it cannot: mode 000 stops no one who runs as root.
inline const std::pair<const char*, bool> kWays[] = {{"a read that fails, as on a failing card", true},
                                                     {"mode 000", ::geteuid() != 0}};

// What the file holds stays, to be given back by `restore`.
inline void make(const std::string& path, bool byMode) {
    if (byMode) {
        ::chmod(path.c_str(), 0);
        return;
    }
    std::filesystem::rename(path, path + ".held");
    // Reading the memory of a process from its start fails for everyone.
    std::filesystem::create_symlink("/proc/self/mem", path);
}

inline void restore(const std::string& path, bool byMode) {
    if (byMode) {
        ::chmod(path.c_str(), 0644);
        return;
    }
    std::filesystem::remove(path);
    std::filesystem::rename(path + ".held", path);
}

// Whether it is still as `make` left it.
inline bool isAsMade(const std::string& path, bool byMode) {
    struct stat status {};
    if (byMode)
        return ::stat(path.c_str(), &status) == 0 && (status.st_mode & 0777) == 0;
    return std::filesystem::is_symlink(path) && std::filesystem::read_symlink(path) == "/proc/self/mem";
}

} // namespace unreadable
