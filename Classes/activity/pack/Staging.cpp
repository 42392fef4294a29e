#include "activity/pack/Staging.h"

#include "engine/core/Log.h"
#include "engine/storage/OpenFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using engine::OpenFolder;
using Kind = OpenFolder::Kind;
using namespace unzip;

// Everything below the folder is done through the folders held open, never by a path again: a name that
// someone else swaps for a link meanwhile costs at most that unpack, never a file outside the folder.
namespace {

// Inside the folder, so that they are on the same disk as the files that they are to become, wherever a link
// for the folder leads. The game reads files from the folder by their names alone, never these.
constexpr char kUnpackingName[] = ".unpacking";
constexpr char kWholeName[] = ".unpacked";
// Where they stood before, beside the folder.
constexpr char kOldUnpackingEnding[] = ".unpacking";
constexpr char kOldWholeEnding[] = ".unpacked";

// A pack that holds an entry under either name does not get to put it in the folder.
bool isStagingName(const std::string& name) {
    return name == kUnpackingName || name == kWholeName;
}

fs::path itselfOf(const std::string& folder) {
    return fs::path(folder).parent_path();
}

void logFailure(const char* verb, const std::string& name) {
    engine::logError("cannot %s %s: %s", verb, name.c_str(), std::strerror(errno));
}

// Leaves the folder itself, wherever it now is, and whatever now stands under its name.
void empty(const OpenFolder& folder) {
    for (const std::string& name : folder.names())
        if (!folder.remove(name))
            logFailure("remove", name);
}

// A file where a folder must go, or the other way round, would stop the move halfway. A link goes, as one
// under a file's name is replaced by the file.
int findObstacle(const OpenFolder& staged, const OpenFolder& target, bool atTop) {
    for (const std::string& name : staged.names()) {
        if (atTop && isStagingName(name))
            continue;
        const Kind mine = staged.kindOf(name);
        const Kind theirs = target.kindOf(name);
        if (mine == Kind::Folder && (theirs == Kind::File || theirs == Kind::Other))
            return kCannotMakeFolder;
        if (mine == Kind::File && theirs == Kind::Folder)
            return kCannotWrite;
        if (mine == Kind::Folder && theirs == Kind::Folder)
            if (const int result = findObstacle(staged.folder(name), target.folder(name), false))
                return result;
    }
    return kOk;
}

// Renaming a file is whole or nothing, so the move can be taken up again wherever it stopped. Only files and
// folders are ever unpacked, so anything else in `whole` was put there by someone else and stays to go
// with it.
bool moveIn(const OpenFolder& whole, const OpenFolder& target, bool atTop) {
    if (!whole.isOpen())
        return true;
    for (const std::string& name : whole.names()) {
        if (atTop && isStagingName(name))
            continue;
        const Kind kind = whole.kindOf(name);
        if (kind == Kind::Folder) {
            const OpenFolder there = target.makeFolder(name);
            if (!there.isOpen()) {
                logFailure("make the folder", name);
                return false;
            }
            if (!moveIn(whole.folder(name), there, false))
                return false;
        } else if (kind == Kind::File && !whole.move(name, target, name)) {
            logFailure("move in", name);
            return false;
        }
    }
    return true;
}

// A whole unpack under its name is moved in and goes; anything else under it goes at once.
void finish(const OpenFolder& target) {
    if (const OpenFolder whole = target.folder(kWholeName); whole.isOpen()) {
        if (!moveIn(whole, target, true))
            return;
        empty(whole);
    }
    if (!target.remove(kWholeName))
        logFailure("remove", kWholeName);
}

} // namespace

namespace staging {

int install(const std::string& zipPath, const std::string& folder, const Limits& limits,
            std::stop_token stop) {
    sweep(folder);
    // A failure leaves no folder that was not there.
    std::error_code error;
    const bool wasThere = fs::exists(fs::symlink_status(itselfOf(folder), error));
    const OpenFolder target = OpenFolder::atPath(folder, true);
    const OpenFolder unpacking = target.isOpen() ? target.makeFolder(kUnpackingName) : OpenFolder();
    int result =
        unpacking.isOpen() ? unzipToFolder(zipPath.c_str(), unpacking, limits, stop) : kCannotMakeFolder;
    if (result == kOk)
        result = findObstacle(unpacking, target, true);
    // Under the new name there must be this very folder, or what is moved in is not what was checked.
    if (result == kOk &&
        (!target.move(kUnpackingName, target, kWholeName) || !target.folder(kWholeName).isSameAs(unpacking)))
        result = kCannotWrite;
    if (result != kOk) {
        if (unpacking.isOpen())
            empty(unpacking);
        // A whole unpack that could not be moved in yet stays for the next start, but not a link that took
        // the name of this one.
        if (target.isOpen()) {
            target.remove(kUnpackingName);
            if (target.kindOf(kWholeName) != Kind::Folder)
                target.remove(kWholeName);
        }
        if (!wasThere)
            fs::remove(itselfOf(folder), error);
        return result;
    }
    if (!moveIn(unpacking, target, true))
        return kCannotWrite;
    empty(unpacking);
    target.remove(kWholeName);
    return kOk;
}

// A link or a file under either name never came from an unpack, and is only removed. A whole unpack that an
// older version left beside the folder is finished as one of today's, unless it is on another disk, where it
// could never be moved in.
void sweep(const std::string& folder) {
    if (const OpenFolder target = OpenFolder::atPath(folder, false); target.isOpen())
        finish(target);
    const fs::path itself = itselfOf(folder);
    const OpenFolder beside = OpenFolder::atPath(itself.parent_path(), false);
    if (!beside.isOpen())
        return;
    const std::string oldWhole = itself.filename().string() + kOldWholeEnding;
    if (beside.kindOf(oldWhole) == Kind::Folder) {
        const OpenFolder target = OpenFolder::atPath(folder, true);
        // A link that has taken the old name meanwhile is moved under the new one, and goes from there.
        if (target.isOpen() && target.kindOf(kWholeName) == Kind::Missing &&
            beside.move(oldWhole, target, kWholeName))
            finish(target);
    }
    for (const std::string& old : {oldWhole, itself.filename().string() + kOldUnpackingEnding})
        if (!beside.remove(old))
            logFailure("remove", old);
    if (const OpenFolder target = OpenFolder::atPath(folder, false);
        target.isOpen() && !target.remove(kUnpackingName))
        logFailure("remove", kUnpackingName);
}

} // namespace staging
