/*
 * Finds, reads, writes and removes files by name. For reading, a relative name is tried in each
 * search path in turn; for writing, it lies below the writable folder; an absolute name is used as
 * it stands. `write` fills a new file beside the target and renames it into place, so that a
 * failure halfway leaves the old content. Files written, renamed or removed are noted in
 * `unsynced_` with their folders, and `sync` is what forces them to the disk. The functions at the
 * end make and recognise the random names of the files made beside others.
 */
#include "engine/storage/Files.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Owns one open file. A negative number, as a failed `open` returns, owns nothing. It cannot be
// copied, since two owners would close the same number twice, and by then it may belong to another
// file. `close` gives the number up even when it fails, so the destructor does not repeat it.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }
    // Some file systems report a failed write only here.
    bool close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

bool isAbsolute(std::string_view name) {
    return name.starts_with('/');
}

bool hasType(const std::string& path, mode_t type) {
    struct stat status {};
    // `stat` follows links, so a link to a file counts as a file.
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

std::string asFolder(const fs::path& path) {
    std::error_code ignored;
    // The empty part adds the slash at the end that `find` and `writablePath` rely on when they
    // append a name: "/data/app" becomes "/data/app/". Parts like ".." are resolved in the text
    // alone, without a look at the disk.
    return (fs::absolute(path, ignored) / "").lexically_normal();
}

std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path();
}

std::string find(const std::vector<std::string>& folders, std::string_view name, mode_t type) {
    if (name.empty())
        return {};
    if (isAbsolute(name))
        return hasType(std::string(name), type) ? std::string(name) : std::string();
    // Each folder is copied, as the name is appended in place. The first folder that has the name
    // with the right type wins.
    for (std::string path : folders)
        if (hasType(path.append(name), type))
            return path;
    return {};
}

// To be called right after the failure, before another call can change `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool succeeded(const char* verb, std::string_view name, std::error_code error) {
    if (error)
        logError("cannot %s %s: %s", verb, std::string(name).c_str(), error.message().c_str());
    return !error;
}

// A pipe put under the name of a file is not waited on.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

// A file that is missing, unreadable, not regular or empty gives an empty buffer in each case, so
// callers cannot tell these apart.
template <class Buffer>
Buffer readWhole(const std::string& path) {
    const Descriptor file(::open(path.c_str(), kReadFlags));
    struct stat status {};
    // The type is asked of the open file, so it holds for the very file that is read, whatever
    // happens to the name.
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // Parentheses, not braces, which would make a list of two elements. The size is fixed here:
    // what is added to the file later is not read, and a file that shrinks meanwhile gives nothing
    // rather than a part.
    Buffer content(status.st_size, 0);
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count = ::read(file.number(), content.data() + done, content.size() - done);
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            return {};
    }
    return content;
}

// Of the file that stands under the name, not of what a link there leads to.
std::optional<mode_t> modeOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // The permission bits alone, without the set-user, set-group and sticky bits.
    return status.st_mode & 0777;
}

// A new file beside `path`, with the mode of the file there, whose name is put in `made`. Nothing of it is
// left when it fails.
std::error_code writeBesideFile(const std::string& path, std::string_view ending, ByteView bytes,
                                std::string& made) {
    // `writablePath` gives an empty path when there is nowhere to write. Without this test the new
    // file would land in the working directory under a name of just a dot, letters and ending.
    if (path.empty())
        return std::make_error_code(std::errc::invalid_argument);
    const std::optional<mode_t> mode = modeOf(path);
    Descriptor file(createUnguessable(AT_FDCWD, path, ending, made));
    if (!file.isOpen())
        return lastError();
    std::error_code error;
    // The mode given to `open` is cut by the process's umask, while `fchmod` sets it exactly. It
    // comes before the first byte, so the content never stands under a wider mode than that of the
    // file it is made beside.
    if (mode && ::fchmod(file.number(), *mode) != 0)
        error = lastError();
    while (!error && !bytes.empty()) {
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        // A write may take only part of the bytes; the rest goes into the next round.
        if (count >= 0)
            bytes = bytes.subspan(count);
        else if (errno != EINTR)
            error = lastError();
    }
    // `close` stands first in the condition, so that it runs even after an error, and the earlier
    // error is the one kept.
    if (!file.close() && !error)
        error = lastError();
    if (error)
        ::unlink(made.c_str());
    return error;
}

std::error_code replaceFile(const std::string& path, ByteView bytes) {
    std::error_code error;
    fs::create_directories(folderOf(path), error);
    if (error)
        return error;
    std::string temporary;
    error = writeBesideFile(path, ".tmp", bytes, temporary);
    if (error)
        return error;
    // Both names lie in one folder and so normally on one file system, where a rename replaces the
    // target in a single step. If the target is a link, the link itself is replaced.
    fs::rename(temporary, path, error);
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

// Letters and digits, so that the name is as plain as the one that it is made of.
constexpr std::string_view kUnguessableLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names are made with this length and recognised by it in `unguessableStem`.
constexpr std::size_t kUnguessableLength = 12;

} // namespace

// Up to the end of the file rather than the size that it claims, which some file systems get wrong.
Files::Contents Files::readAtMost(const std::string& path, std::size_t most) {
    using Kind = Contents::Kind;
    Contents contents;
    // Bytes read before the failure are dropped. Where a name leads to no file, `contents` is
    // returned as it was constructed instead, without a reason.
    const auto fail = [&](Kind kind, std::string reason) {
        contents.kind = kind;
        contents.bytes.clear();
        contents.reason = std::move(reason);
        return contents;
    };
    // The name itself first: a file there that cannot be opened or read is Unreadable, but a link counts only
    // when it leads to a file that opens.
    struct stat name {};
    if (::lstat(path.c_str(), &name) != 0)
        return errno == ENOENT ? contents : fail(Kind::Unreadable, lastError().message());
    if (S_ISDIR(name.st_mode))
        return fail(Kind::NotAFile, "it is a folder");
    const bool isLink = S_ISLNK(name.st_mode);
    if (isLink) {
        struct stat target {};
        if (::stat(path.c_str(), &target) != 0)
            return errno == ENOENT
                       ? contents
                       : fail(Kind::NotAFile, "it is a link that leads to no file: " + lastError().message());
        if (!S_ISREG(target.st_mode))
            return fail(Kind::NotAFile, "it is a link to what is not a file");
    } else if (!S_ISREG(name.st_mode)) {
        return fail(Kind::NotAFile, "it is not a file");
    }
    // The name may have come to mean something else since `lstat`, so a file that is gone is
    // tested for again here, and the type is checked once more on the open file. O_NOCTTY keeps a
    // terminal put there from becoming the process's own.
    const Descriptor file(::open(path.c_str(), kReadFlags | O_NOCTTY));
    if (!file.isOpen() && errno == ENOENT)
        return contents;
    if (!file.isOpen() && isLink)
        return fail(Kind::NotAFile, "it is a link to a file that cannot be opened: " + lastError().message());
    if (!file.isOpen())
        return fail(Kind::Unreadable, lastError().message());
    struct stat status {};
    if (::fstat(file.number(), &status) != 0)
        return fail(Kind::Unreadable, lastError().message());
    if (!S_ISREG(status.st_mode))
        return fail(Kind::NotAFile, "it is not a file");
    contents.kind = Kind::Whole;
    // The extra byte leaves room for the read that finds the end. With a limit of 100, a file of
    // 10 bytes gets a buffer of 11; one of 150 gets 101, and once these are full it is known to be
    // too large.
    contents.bytes.resize(std::min<std::size_t>(status.st_size, most) + 1);
    std::size_t done = 0;
    for (;;) {
        // A read into no space returns 0, which would pass for the end of the file. A file that
        // claims no size starts with 1 byte and grows to 2, 4, 8 and so on, up to one more than
        // the limit.
        if (done == contents.bytes.size())
            contents.bytes.resize(std::min(done * 2, most + 1));
        const ssize_t count =
            ::read(file.number(), contents.bytes.data() + done, contents.bytes.size() - done);
        if (count > 0)
            done += count;
        else if (count == 0)
            break;
        else if (errno != EINTR)
            return fail(Kind::Unreadable, lastError().message());
        if (done > most) {
            contents.kind = Kind::TooLarge;
            contents.reason = format("it is larger than %zu bytes", most);
            // What is too large still returns its first `most` bytes.
            done = most;
            break;
        }
    }
    contents.bytes.resize(done);
    return contents;
}

void Files::setPackagedRoot(std::string_view folder) {
    packagedRoot_ = asFolder(folder);
    // Drops the search paths added before, so this comes before `addSearchPath`, which also
    // resolves relative folders against the root set here.
    searchPaths_ = {packagedRoot_};
}

bool Files::setWritableFolder(std::string_view folder) {
    writableFolder_ = asFolder(folder);
    std::error_code error;
    fs::create_directories(writableFolder_, error);
    return !error && ::access(writableFolder_.c_str(), W_OK | X_OK) == 0;
}

void Files::addSearchPath(std::string_view folder, bool atFront) {
    // An absolute folder takes the place of the root in this join; a relative one is put below it.
    const std::string path = asFolder(fs::path(packagedRoot_) / folder);
    // Adding a folder again moves it to the front or the end instead of listing it twice.
    std::erase(searchPaths_, path);
    searchPaths_.insert(atFront ? searchPaths_.begin() : searchPaths_.end(), path);
}

std::string Files::fullPath(std::string_view name) const {
    return find(searchPaths_, name, S_IFREG);
}

bool Files::folderExists(std::string_view name) const {
    return !find(searchPaths_, name, S_IFDIR).empty();
}

Bytes Files::readBytes(std::string_view name) const {
    return readWhole<Bytes>(fullPath(name));
}

std::string Files::readText(std::string_view name) const {
    return readWhole<std::string>(fullPath(name));
}

bool Files::write(std::string_view name, ByteView bytes) {
    const std::string path = writablePath(name);
    if (!succeeded("write", name, replaceFile(path, bytes)))
        return false;
    noteUnsynced(path);
    return true;
}

bool Files::write(std::string_view name, std::string_view text) {
    return write(name, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Files::writeBeside(std::string_view name, std::string_view ending, ByteView bytes) {
    std::string made;
    if (!succeeded("write beside", name, writeBesideFile(writablePath(name), ending, bytes, made)))
        return {};
    noteUnsynced(made);
    // The name is given back in the caller's terms, without the writable folder. For "save.dat"
    // and the ending ".new" it is "save.dat", a dot, twelve letters and ".new".
    return std::string(name) + made.substr(writablePath(name).size());
}

bool Files::createFolder(std::string_view name) {
    std::error_code error;
    fs::create_directories(writablePath(name), error);
    return succeeded("create", name, error);
}

bool Files::rename(std::string_view from, std::string_view to) {
    std::error_code error;
    fs::rename(writablePath(from), writablePath(to), error);
    noteUnsynced(writablePath(to));
    return succeeded("rename", from, error);
}

bool Files::remove(std::string_view name) {
    const std::string path = writablePath(name);
    if (::unlink(path.c_str()) != 0)
        return errno == ENOENT || succeeded("remove", name, lastError());
    noteUnsynced(path);
    return true;
}

// A slash at the end would make a link mean the folder that it points to.
bool Files::removeFolder(std::string_view name) {
    std::string path = writablePath(name);
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    std::error_code error;
    // A folder that does not exist is no error here either.
    fs::remove_all(path, error);
    return succeeded("remove", name, error);
}

void Files::sync() {
    const std::lock_guard lock(unsyncedMutex_);
    // The list is emptied at once, but the lock is held until all is synced, so a write from
    // another thread waits in `noteUnsynced`.
    for (const std::string& path : std::exchange(unsynced_, {})) {
        // What has been put under the name since may be a pipe.
        const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        // A name that has gone since cannot be opened and is passed over; its folder has an entry
        // of its own. Folders are opened and synced in the same way as files.
        if (file.isOpen() && ::fsync(file.number()) != 0)
            succeeded("sync", path, lastError());
    }
}

// Empty, which names no file, for an empty name and while no host has set a writable folder.
std::string Files::writablePath(std::string_view name) const {
    if (isAbsolute(name))
        return std::string(name);
    return name.empty() || writableFolder_.empty() ? std::string() : writableFolder_ + std::string(name);
}

// A new name, or the loss of one, lasts only once its folder is synced too.
void Files::noteUnsynced(const std::string& path) {
    const std::lock_guard lock(unsyncedMutex_);
    // Many writes to one file leave only two entries, the file and its folder.
    for (const std::string& entry : {path, folderOf(path)})
        if (std::ranges::find(unsynced_, entry) == unsynced_.end())
            unsynced_.push_back(entry);
}

Files& files() {
    return *instance<Files>();
}

// From the system's source of randomness, so that the names already made tell nothing of the next.
std::string unguessableLetters() {
    std::array<unsigned char, kUnguessableLength> noise{};
    std::size_t done = 0;
    while (done < noise.size()) {
        const ssize_t count = ::getrandom(noise.data() + done, noise.size() - done, 0);
        // The call may be interrupted or give fewer bytes than asked for, so it is repeated until
        // the array is full.
        if (count > 0)
            done += count;
        else if (errno != EINTR)
            break;
    }
    // Where the system call does not deliver, the whole array is filled afresh from the standard
    // library's device.
    if (done < noise.size()) {
        std::random_device device;
        for (unsigned char& byte : noise)
            byte = static_cast<unsigned char>(device());
    }
    std::string letters;
    // The remainder picks one of 62 letters: a byte of 200 gives 14, which is "O".
    for (const unsigned char byte : noise)
        letters += kUnguessableLetters[byte % kUnguessableLetters.size()];
    return letters;
}

// A clash is all but impossible but for whoever plants what they have seen: a few tries are enough.
int createUnguessable(int folder, const std::string& stem, std::string_view ending, std::string& made) {
    constexpr int kTries = 8;
    for (int tries = 1;; ++tries) {
        made = stem + '.' + unguessableLetters() + std::string(ending);
        // O_EXCL makes the call fail when the name is taken, even by a link, so an existing file
        // is never opened or changed.
        const int file =
            ::openat(folder, made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a taken name is worth another try. After any other error, or the eighth clash, the
        // caller gets -1 with `errno` still set for `lastError`.
        if (file >= 0 || errno != EEXIST || tries == kTries)
            return file;
    }
}

std::string_view unguessableStem(std::string_view name, std::string_view ending) {
    // The 2 stands for the dot and at least one character of stem. "a.ABCDEFGHIJKL.tmp" with the
    // ending ".tmp" has 18 characters, just the least allowed, and gives "a".
    if (!name.ends_with(ending) || name.size() < ending.size() + kUnguessableLength + 2)
        return {};
    name.remove_suffix(ending.size());
    const std::string_view letters = name.substr(name.size() - kUnguessableLength);
    name.remove_suffix(kUnguessableLength);
    const bool made = name.ends_with('.') && std::ranges::all_of(letters, [](char c) {
                          return kUnguessableLetters.find(c) != std::string_view::npos;
                      });
    // An empty result says that the name was not made this way, as a made one has a stem of at
    // least one character here.
    return made ? name.substr(0, name.size() - 1) : std::string_view();
}

} // namespace engine
