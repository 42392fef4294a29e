#include "activity/pack/Staging.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using namespace unzip;

namespace {

// Inside the folder, so that they are on the same disk as the files that they are to become, wherever a link
// for the folder leads. The game reads files from the folder by their names alone, never these.
constexpr char kUnpackingName[] = ".unpacking";
constexpr char kWholeName[] = ".unpacked";
// Where they stood before, beside the folder.
constexpr char kOldUnpackingEnding[] = ".unpacking";
constexpr char kOldWholeEnding[] = ".unpacked";

// Without a slash at the end, so that the name means the entry itself: a link there is removed, never what it
// points to.
fs::path insideFolder(const std::string& folder, const char* name) {
    return folder + name;
}

fs::path besideFolder(const std::string& folder, const char* ending) {
    return folder.substr(0, folder.size() - 1) + ending;
}

// A pack that holds an entry under either name does not get to put it in the folder.
bool isStagingName(const fs::path& name) {
    const fs::path first = *name.begin();
    return first == kUnpackingName || first == kWholeName;
}

// These never throw: the worker thread has no one to catch. None of them follows a link.
bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool removeAll(const fs::path& entry) {
    std::error_code error;
    fs::remove_all(entry, error);
    if (error)
        engine::logError("cannot remove %s: %s", entry.c_str(), error.message().c_str());
    return !error;
}

// Every file and folder below `folder`, each folder before what it holds.
std::vector<fs::path> contentsOf(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> names;
    for (fs::recursive_directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error))
        names.push_back(each->path().lexically_relative(folder));
    return names;
}

// A file where a folder must go, or the other way round, would stop the move halfway.
int findObstacle(const fs::path& staged, const std::string& folder) {
    std::error_code error;
    if (isThere(folder) && !fs::is_directory(folder, error))
        return kCannotMakeFolder;
    for (const fs::path& name : contentsOf(staged, error)) {
        if (isStagingName(name))
            continue;
        const fs::path target = folder / name;
        std::error_code ignored;
        if (isFolder(staged / name) && isThere(target) && !fs::is_directory(target, ignored))
            return kCannotMakeFolder;
        if (!isFolder(staged / name) && isFolder(target))
            return kCannotWrite;
    }
    return error ? kCannotWrite : kOk;
}

// Renaming a file is whole or nothing, so the move can be taken up again wherever it stopped. Only files and
// folders are ever unpacked, so anything else in `whole` was put there by someone else and goes with it.
bool moveIn(const fs::path& whole, const std::string& folder) {
    std::error_code error;
    const std::vector<fs::path> names = contentsOf(whole, error);
    if (!error)
        fs::create_directories(folder, error);
    for (auto name = names.begin(); !error && name != names.end(); ++name) {
        if (isStagingName(*name))
            continue;
        if (isFolder(whole / *name))
            fs::create_directories(folder / *name, error);
        else if (isFile(whole / *name))
            fs::rename(whole / *name, folder / *name, error);
    }
    if (error) {
        engine::logError("cannot move a pack into %s: %s", folder.c_str(), error.message().c_str());
        return false;
    }
    return removeAll(whole);
}

} // namespace

namespace staging {

int install(const std::string& zipPath, const std::string& folder, const Limits& limits,
            std::stop_token stop) {
    sweep(folder);
    const fs::path unpacking = insideFolder(folder, kUnpackingName);
    const fs::path whole = insideFolder(folder, kWholeName);
    // A failure leaves no folder that was not there.
    const fs::path itself = fs::path(folder).parent_path();
    const bool wasThere = isThere(itself);
    std::error_code error;
    fs::create_directories(unpacking, error);
    // A link that could not be swept away is no folder to unpack into.
    const bool made = !error && isFolder(unpacking);
    int result =
        made ? unzipToFolder(zipPath.c_str(), (unpacking / "").c_str(), limits, stop) : kCannotMakeFolder;
    if (result == kOk)
        result = findObstacle(unpacking, folder);
    if (result == kOk) {
        fs::rename(unpacking, whole, error);
        result = error ? kCannotWrite : kOk;
    }
    if (result != kOk) {
        removeAll(unpacking);
        if (!wasThere)
            fs::remove(itself, error);
        return result;
    }
    return moveIn(whole, folder) ? kOk : kCannotWrite;
}

// A link or a file under either name never came from an unpack, and is only removed. A whole unpack that an
// older version left beside the folder is finished as one of today's, unless it is on another disk, where it
// could never be moved in.
void sweep(const std::string& folder) {
    const fs::path whole = insideFolder(folder, kWholeName);
    const auto finish = [&] {
        if (isFolder(whole))
            moveIn(whole, folder);
        else
            removeAll(whole);
    };
    finish();
    const fs::path oldWhole = besideFolder(folder, kOldWholeEnding);
    if (isFolder(oldWhole)) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!error && !isThere(whole))
            fs::rename(oldWhole, whole, error);
        finish();
    }
    removeAll(oldWhole);
    removeAll(besideFolder(folder, kOldUnpackingEnding));
    removeAll(insideFolder(folder, kUnpackingName));
}

} // namespace staging
