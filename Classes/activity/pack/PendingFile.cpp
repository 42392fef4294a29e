#include "activity/pack/PendingFile.h"

#include "engine/storage/Files.h"

#include <utility>

PendingFile::PendingFile(std::string path)
    : path_(std::move(path)), temporaryPath_(path_ + kEnding),
      stream_(std::fopen(temporaryPath_.c_str(), "wb")) {}

PendingFile::~PendingFile() {
    if (stream_)
        std::fclose(stream_);
    std::remove(temporaryPath_.c_str());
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
