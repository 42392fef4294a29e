// A fresh folder on another file system than a given folder, as a player's memory card is; removed with all
// that is in it when the object goes. Shared memory is one on most systems, and needs no rights to mount.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class OtherDisk {
public:
    explicit OtherDisk(const std::string& than) {
        struct stat reference {};
        if (::stat(than.c_str(), &reference) != 0)
            return;
        const char* home = std::getenv("HOME");
        for (const std::string& candidate :
             {std::string("/dev/shm"), "/run/user/" + std::to_string(::getuid()), std::string("/run/shm"),
              std::string("/var/tmp"), std::string("/tmp"), std::string(home ? home : "")}) {
            struct stat status {};
            if (candidate.empty() || ::stat(candidate.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
                status.st_dev == reference.st_dev || ::access(candidate.c_str(), W_OK | X_OK) != 0)
                continue;
            std::string path = candidate + "/plankor-test-XXXXXX";
            if (::mkdtemp(path.data())) {
                path_ = path + '/';
                return;
            }
        }
    }
    OtherDisk(const OtherDisk&) = delete;
    OtherDisk& operator=(const OtherDisk&) = delete;
    ~OtherDisk() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }

    // Empty when there is no other file system to write to.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
