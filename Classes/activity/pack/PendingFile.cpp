/*
 * Writes a file under a temporary name in a folder held open, then renames it there. `create` sets
 * `stream_`, which stands while bytes can still be written, and `made_`, which stands while the
 * temporary name is still to be removed. A successful `commit` clears both, which leaves the
 * destructor nothing to undo.
 */
#include "activity/pack/PendingFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>

using engine::OpenFolder;

namespace {

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

std::string nameOf(const std::string& path) {
    return std::filesystem::path(path).filename();
}

} // namespace

// `folder_` refers to `ownFolder_`, so that one must stay declared before it.
PendingFile::PendingFile(const std::string& path)
    : ownFolder_(OpenFolder::atPath(folderOf(path), false)), folder_(ownFolder_), name_(nameOf(path)) {
    create();
}

PendingFile::PendingFile(const OpenFolder& folder, std::string name)
    : folder_(folder), name_(std::move(name)) {
    create();
}

void PendingFile::create() {
    if (!folder_.isOpen() || name_.empty())
        return;
    const int file = folder_.createUnguessable(name_, kEnding, temporaryName_);
    made_ = file >= 0;
    // Without a stream the descriptor must be closed here, but `made_` stays true, so the
    // destructor still removes the name.
    stream_ = made_ ? ::fdopen(file, "wb") : nullptr;
    if (made_ && !stream_)
        ::close(file);
}

PendingFile::~PendingFile() {
    if (stream_)
        std::fclose(stream_);
    if (made_)
        ::unlinkat(folder_.descriptor(), temporaryName_.c_str(), 0);
}

bool PendingFile::write(const char* bytes, std::size_t count) {
    return stream_ && std::fwrite(bytes, 1, count, stream_) == count;
}

// `fclose` ends the stream even when it fails, so `stream_` is cleared first, or the destructor
// would close it again.
bool PendingFile::commit() {
    if (!stream_ || std::ferror(stream_))
        return false;
    // A full disk may show only now, when the buffer is flushed.
    if (std::fclose(std::exchange(stream_, nullptr)) != 0 || !folder_.move(temporaryName_, folder_, name_)) {
        engine::logError("cannot put %s in place: %s", name_.c_str(), std::strerror(errno));
        return false;
    }
    made_ = false;
    return true;
}

// In the older form "7-1.zip.part" yields "7-1.zip", a view into the argument.
std::string_view PendingFile::committedName(std::string_view temporaryName) {
    if (const std::string_view stem = engine::unguessableStem(temporaryName, kEnding); !stem.empty())
        return stem;
    // An older version named the file after the pack's entry alone.
    if (temporaryName.ends_with(kEnding))
        temporaryName.remove_suffix(std::string_view(kEnding).size());
    else
        temporaryName = {};
    return temporaryName;
}
