// A file that is being written. It has a temporary name until `commit`, so whoever opens its path finds the
// old file or the whole new one; one that is never committed leaves nothing behind. The temporary name is
// made new for each file, of a part that no one can guess, so nothing can stand under it beforehand: not a
// link to be written through, nor one put back under it as fast as it is removed, nor another file of the
// same pack.
#pragma once

#include "engine/storage/OpenFolder.h"

#include <cstdio>
#include <string>
#include <string_view>

class PendingFile {
public:
    // Of the temporary name.
    static constexpr char kEnding[] = ".part";

    // The path is absolute, and its folder exists; a link for that folder is followed.
    explicit PendingFile(const std::string& path);
    // In a folder that outlives the file.
    PendingFile(const engine::OpenFolder& folder, std::string name);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    bool isOpen() const { return stream_ != nullptr; }
    bool write(const char* bytes, std::size_t count);
    // False when anything has gone wrong with the file.
    bool commit();

    // The name that a file under this temporary name was to have, or under the name and `kEnding`, as
    // versions before this one named it; empty for any other name.
    static std::string_view committedName(std::string_view temporaryName);

private:
    void create();

    engine::OpenFolder ownFolder_;
    const engine::OpenFolder& folder_;
    std::string name_;
    std::string temporaryName_;
    std::FILE* stream_ = nullptr;
    bool made_ = false;
};
