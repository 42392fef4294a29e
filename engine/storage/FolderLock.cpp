#include "engine/storage/FolderLock.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// A link of that name is not ours to follow, nor a pipe one to wait on; and a program that the game starts,
// such as a browser, must not keep the lock after the game has ended.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// By the rights that a write would use, which for root are not those that access() goes by.
bool canWriteTo(const std::string& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ||
           (errno != EACCES && errno != EROFS);
}

int openLockFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0666);
    // In a folder that several users write to, the file may be another's: reading it is enough to lock it.
    if (file < 0 && errno == EACCES)
        return ::open(path.c_str(), O_RDONLY | kOpenFlags);
    return file;
}

bool isPlainFile(int file) {
    struct stat status {};
    return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

void goUnguarded(const std::string& path, const char* reason) {
    logError("cannot lock %s: %s; a second copy of the game on this folder would go unnoticed", path.c_str(),
             reason);
}

} // namespace

FolderLock::InUse::InUse(const std::string& folder)
    : runtime_error("the game is already running on " + folder) {}

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = std::filesystem::path(folder) / kFileName;
    if (!canWriteTo(folder)) {
        logDebug(
            "%s is not locked: this copy of the game cannot write to the folder, and saves nothing there",
            path.c_str());
        return;
    }
    const int file = openLockFile(path);
    if (file < 0) {
        goUnguarded(path, std::strerror(errno));
    } else if (!isPlainFile(file)) {
        ::close(file);
        goUnguarded(path, "it is not a plain file");
    } else if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = file;
    } else {
        const int error = errno;
        ::close(file);
        if (error == EWOULDBLOCK)
            throw InUse(folder);
        goUnguarded(path, std::strerror(error));
    }
}

FolderLock::~FolderLock() {
    if (isHeld())
        ::close(descriptor_);
}

} // namespace engine
