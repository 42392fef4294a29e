/*
 * Remembers in a manifest which key each baked file was made from, and rewrites a file only when
 * its key differs or the file is gone. The constructor loads the old manifest into previous_, the
 * adds build up current_ beside it, and commit or abandon writes current_ out as the next
 * manifest. These two touch the maps without the lock, so they must wait until no thread is
 * adding.
 */
#include "support/Package.h"

#include "support/Files.h"
#include "support/Problems.h"
#include "support/Text.h"

#include <algorithm>

namespace bake {

namespace {

constexpr const char* unknown = "unknown";

// Padding with slashes finds ".." only as a whole part: "a/../b" and ".." are refused, "a..b"
// passes. Paths read from the manifest are checked too, because commit deletes by them.
bool staysInside(const std::string& path) {
    return !path.empty() && !path.starts_with('/') && ("/" + path + "/").find("/../") == path.npos;
}

} // namespace

Package::Package(std::string folder) : folder_(std::move(folder)) {
    // The manifest's name is the folder's plus an ending: "out/" must give "out.manifest", not a
    // file inside the folder.
    while (folder_.ends_with('/'))
        folder_.pop_back();
    if (!fileExists(manifestPath()))
        return;
    for (const std::string& line : split(readFile(manifestPath()), "\n")) {
        // The stamp stands alone on its line; the others hold a key, a tab and a path.
        const auto fields = split(line, "\t");
        if (fields.size() == 1)
            previousStamp_ = fields[0];
        else if (staysInside(fields[1]))
            previous_[fields[1]] = fields[0];
    }
}

bool Package::isCurrent(const std::string& sourceStamp) const {
    return sourceStamp == previousStamp_ && std::ranges::all_of(previous_, [&](const auto& file) {
               return fileExists(folder_ + "/" + file.first);
           });
}

void Package::add(const std::string& path, const std::string& bytes) {
    add(path, digest(bytes), [&] { return bytes; });
}

void Package::add(const std::string& path, const std::string& key, const std::function<std::string()>& make) {
    if (!staysInside(path))
        throw Error("\"" + path + "\" is no path inside the package");
    std::unique_lock lock(mutex_);
    // Claims the path before the lock is released. Should make throw, the key stays unknown and
    // the next bake makes the file again.
    if (!current_.emplace(path, unknown).second)
        throw Error(path + " is made twice");
    const auto previous = previous_.find(path);
    if (previous == previous_.end() || previous->second != key || !fileExists(folder_ + "/" + path)) {
        // Should the bake be interrupted, the old keys must not vouch for the new files.
        if (written_++ == 0) {
            // Without a stamp line, the next run finds no match in isCurrent but still knows which
            // files it may remove. The lock is held meanwhile, so no other thread writes a file
            // before this is on disk.
            std::string paths;
            for (const auto& file : previous_)
                paths += std::string(unknown) + "\t" + file.first + "\n";
            writeFile(manifestPath(), paths);
        }
        // Making the bytes can be slow, so other threads may add in the meantime.
        lock.unlock();
        writeFile(folder_ + "/" + path, make());
        lock.lock();
    }
    current_[path] = key;
}

bool Package::has(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return current_.contains(path);
}

void Package::commit(const std::string& sourceStamp) {
    for (const auto& [path, key] : previous_)
        if (!current_.contains(path))
            removeFile(folder_, path);
    writeManifest(sourceStamp);
}

void Package::abandon() {
    // merge takes over only the paths that current_ lacks, so keys from this bake win over old
    // ones.
    current_.merge(previous_);
    writeManifest(unknown);
}

void Package::writeManifest(const std::string& sourceStamp) const {
    std::string manifest = sourceStamp + "\n";
    for (const auto& [path, key] : current_)
        manifest += key + "\t" + path + "\n";
    writeFile(manifestPath(), manifest);
}

} // namespace bake
