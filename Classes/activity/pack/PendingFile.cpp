#include "activity/pack/PendingFile.h"

#include "engine/storage/Files.h"

#include <unistd.h>
#include <utility>

namespace {

std::FILE* create(const std::string& path) {
    const int file = engine::createAfresh(path);
    std::FILE* stream = file < 0 ? nullptr : ::fdopen(file, "wb");
    if (file >= 0 && !stream)
        ::close(file);
    return stream;
}

} // namespace

PendingFile::PendingFile(std::string path)
    : path_(std::move(path)), temporaryPath_(path_ + kEnding), stream_(create(temporaryPath_)),
      made_(stream_ != nullptr) {}

// What stands under the temporary name when it could not be made is not ours.
PendingFile::~PendingFile() {
    if (stream_)
        std::fclose(stream_);
    if (made_)
        ::unlink(temporaryPath_.c_str());
}

bool PendingFile::write(const char* bytes, std::size_t count) {
    return stream_ && std::fwrite(bytes, 1, count, stream_) == count;
}

bool PendingFile::commit() {
    if (!stream_ || std::ferror(stream_))
        return false;
    // A full disk may show only now, when the buffer is flushed.
    return std::fclose(std::exchange(stream_, nullptr)) == 0 && engine::files().rename(temporaryPath_, path_);
}
