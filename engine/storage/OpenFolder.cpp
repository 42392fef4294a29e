/*
 * Works relative to an open descriptor through the "at" system calls, so a whole path is resolved
 * only in atPath. folder, makeFolder and names open further descriptors below it, each closed by
 * its one owner. makeFolder and remove judge by errno whether something changed under the name
 * meanwhile, and then go through their steps again, up to kTries times.
 */
#include "engine/storage/OpenFolder.h"

#include "engine/storage/Files.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// For a link that someone puts back as fast as it is removed.
constexpr int kTries = 3;

bool statusOf(int descriptor, struct stat& status) {
    return ::fstat(descriptor, &status) == 0;
}

} // namespace

OpenFolder OpenFolder::atPath(const std::string& path, bool makes) {
    if (makes) {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
    }
    return OpenFolder(::open(path.c_str(), kFolderFlags));
}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    if (this != &other) {
        if (isOpen())
            ::close(descriptor_);
        // The source is left at -1, so its destructor closes nothing and the descriptor keeps a
        // single owner.
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

OpenFolder::~OpenFolder() {
    if (isOpen())
        ::close(descriptor_);
}

OpenFolder::Kind OpenFolder::kindOf(const std::string& name) const {
    struct stat status {};
    // A failure other than ENOENT, such as a denied search, gives Other and not Missing, so
    // makeFolder gives up instead of trying again.
    if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Other;
    switch (status.st_mode & S_IFMT) {
    case S_IFDIR: return Kind::Folder;
    case S_IFREG: return Kind::File;
    case S_IFLNK: return Kind::Link;
    default: return Kind::Other;
    }
}

OpenFolder OpenFolder::folder(const std::string& name) const {
    return OpenFolder(::openat(descriptor_, name.c_str(), kFolderFlags | O_NOFOLLOW));
}

OpenFolder OpenFolder::makeFolder(const std::string& name) const {
    for (int tries = 0; tries < kTries; ++tries) {
        if (::mkdirat(descriptor_, name.c_str(), 0777) != 0 && errno != EEXIST)
            return {};
        // Opening decides, since EEXIST may stand for a folder, a link or a file. A link fails on
        // O_NOFOLLOW and is unlinked below, and the next round makes the folder. Missing means
        // that the name vanished in between, so that also gets another round.
        if (OpenFolder made = folder(name); made.isOpen())
            return made;
        const Kind kind = kindOf(name);
        if (kind == Kind::Link)
            ::unlinkat(descriptor_, name.c_str(), 0);
        else if (kind != Kind::Missing)
            return {};
    }
    return {};
}

std::vector<std::string> OpenFolder::names() const {
    std::vector<std::string> names;
    // A descriptor of its own, so that the reading starts at the beginning and leaves this one as it is.
    const int reading = ::openat(descriptor_, ".", kFolderFlags);
    // On success the stream takes over the descriptor and closedir closes it; on failure it must
    // be closed here.
    DIR* entries = reading < 0 ? nullptr : ::fdopendir(reading);
    if (!entries) {
        if (reading >= 0)
            ::close(reading);
        return names;
    }
    while (const dirent* entry = ::readdir(entries))
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            names.emplace_back(name);
    ::closedir(entries);
    return names;
}

bool OpenFolder::move(const std::string& name, const OpenFolder& to, const std::string& newName) const {
    return ::renameat(descriptor_, name.c_str(), to.descriptor_, newName.c_str()) == 0;
}

// What is in a folder is removed through the folder's own descriptor, so a link put in place of it
// meanwhile is only removed in its turn.
bool OpenFolder::remove(const std::string& name) const {
    for (int tries = 0; tries < kTries; ++tries) {
        if (::unlinkat(descriptor_, name.c_str(), 0) == 0 || errno == ENOENT)
            return true;
        // Unlinking a folder without AT_REMOVEDIR fails with EISDIR on Linux and with EPERM by
        // POSIX.
        if (errno != EISDIR && errno != EPERM)
            return false;
        if (const OpenFolder inside = folder(name); inside.isOpen())
            for (const std::string& each : inside.names())
                inside.remove(each);
        if (::unlinkat(descriptor_, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT)
            return true;
        // With ENOTEMPTY or EEXIST something is still inside, and with ENOTDIR a file or link has
        // taken the folder's place; both start over with the plain unlink.
        if (errno != ENOTEMPTY && errno != EEXIST && errno != ENOTDIR)
            return false;
    }
    return false;
}

bool OpenFolder::isSameAs(const OpenFolder& other) const {
    struct stat mine {
    }, theirs{};
    // Inode numbers are unique only within one device, so both must match. A status that cannot be
    // read gives false.
    return statusOf(descriptor_, mine) && statusOf(other.descriptor_, theirs) &&
           mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

dev_t OpenFolder::disk() const {
    struct stat status {};
    return statusOf(descriptor_, status) ? status.st_dev : 0;
}

int OpenFolder::createUnguessable(const std::string& stem, std::string_view ending, std::string& name) const {
    return engine::createUnguessable(descriptor_, stem, ending, name);
}

} // namespace engine
