// What someone else who can write to the folder may leave under a file's name that is not a file at all.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace planted {

inline bool socketAt(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::strcpy(address.sun_path, path.c_str());
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(server);
    return bound;
}

inline bool linkAt(const std::string& path, const std::string& target) {
    return ::symlink(target.c_str(), path.c_str()) == 0;
}

// Each makes its thing at the path and answers whether it could.
using Plant = bool (*)(const std::string& path);
inline const std::pair<const char*, Plant> kNotFiles[] = {
    {"a link that leads nowhere", [](const std::string& path) { return linkAt(path, path + ".gone"); }},
    {"a link to itself",
     [](const std::string& path) { return linkAt(path, std::filesystem::path(path).filename()); }},
    {"a link into a place that cannot be reached",
     [](const std::string& path) { return linkAt(path, "/proc/self/exe/inside"); }},
    {"a link to a device", [](const std::string& path) { return linkAt(path, "/dev/zero"); }},
    {"a pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
    {"a socket", socketAt},
};

// What stands under the name itself, never what a link there leads to.
inline std::filesystem::file_type typeAt(const std::string& path) {
    return std::filesystem::symlink_status(path).type();
}

} // namespace planted
