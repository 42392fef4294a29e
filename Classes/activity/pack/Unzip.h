// Unpacks zip archives. Nothing is written outside the folder, and a file is put in place only when it is
// whole and its checksum is right; so only stored and deflated entries are taken, since those alone can be
// checked. What an archive may unpack to is bounded by the bytes that actually come out of it, never by the
// sizes it claims, so a small archive cannot fill the disk.
#pragma once

#include <cstdint>
#include <stop_token>

namespace engine {
class OpenFolder;
}

namespace unzip {

// A pack today holds a few dozen files in under 2 MB, and unpacks to about as much again.
struct Limits {
    std::uint64_t bytes = 64u << 20;
    std::uint64_t entryBytes = 16u << 20;
    // Folders and entries that are not written count too.
    std::uint64_t entries = 1000;
};

// The results are reported to analytics, so they never change. Where minizip names an error, its
// magnitude is added.
constexpr int kOk = 0;
constexpr int kNoArgument = 1000;
constexpr int kNoArchive = 2000;
constexpr int kBadDirectory = 3000;
constexpr int kBadEntry = 4000;
constexpr int kCannotMakeFolder = 5000;
// Also for an entry of another compression method than stored or deflated.
constexpr int kCannotOpenEntry = 6000;
constexpr int kCannotWrite = 7000;
constexpr int kCannotRead = 8000;
constexpr int kCannotAdvance = 9000;
constexpr int kTooLarge = 10000;
constexpr int kTooManyEntries = 11000;
// The run is ending.
constexpr int kStopped = 12000;

} // namespace unzip

// Both paths are absolute, and the folder ends in a slash; it is made when it is missing. The files before a
// failure stay. The stop is heeded between entries and between the blocks of one.
int unzipToFolder(const char* zipPath, const char* folder, const unzip::Limits& limits = {},
                  std::stop_token stop = {});
// The same into a folder that is held open, which the unpack never leaves: a link in it, or put in place of
// one of its folders meanwhile, is never written through.
int unzipToFolder(const char* zipPath, const engine::OpenFolder& folder, const unzip::Limits& limits = {},
                  std::stop_token stop = {});
