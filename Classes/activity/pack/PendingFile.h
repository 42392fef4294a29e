// A file that is being written. It has a temporary name until `commit`, so whoever opens its path finds the
// old file or the whole new one; one that is never committed leaves nothing behind. The file is made afresh,
// never written through a link that stands under its temporary name.
#pragma once

#include <cstdio>
#include <string>

class PendingFile {
public:
    // Of the temporary name.
    static constexpr char kEnding[] = ".part";

    // The path is absolute, and its folder exists.
    explicit PendingFile(std::string path);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    bool isOpen() const { return stream_ != nullptr; }
    bool write(const char* bytes, std::size_t count);
    // False when anything has gone wrong with the file.
    bool commit();

private:
    std::string path_;
    std::string temporaryPath_;
    std::FILE* stream_;
    bool made_;
};
