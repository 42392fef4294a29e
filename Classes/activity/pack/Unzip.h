// Unpacks zip archives. Nothing is written outside the folder, and a file is put in place only when it is
// whole and its checksum is right.
#pragma once

// The results are reported to analytics, so they never change. Where minizip names an error, its
// magnitude is added.
namespace unzip {

constexpr int kOk = 0;
constexpr int kNoArgument = 1000;
constexpr int kNoArchive = 2000;
constexpr int kBadDirectory = 3000;
constexpr int kBadEntry = 4000;
constexpr int kCannotMakeFolder = 5000;
constexpr int kCannotOpenEntry = 6000;
constexpr int kCannotWrite = 7000;
constexpr int kCannotRead = 8000;
constexpr int kCannotAdvance = 9000;

} // namespace unzip

// Both paths are absolute, and the folder ends in a slash. The files before a failure stay.
int unzipToFolder(const char* zipPath, const char* folder);
