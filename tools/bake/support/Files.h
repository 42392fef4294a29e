// Whole-file reading and writing. Failures throw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

bool fileExists(const std::string& path);
std::string readFile(const std::string& path);
// Makes the folders and writes under a temporary name first, so that no reader sees half a file.
void writeFile(const std::string& path, std::string_view bytes);
// Also removes the folders that this leaves empty, up to the root.
void removeFile(const std::string& root, const std::string& path);
// The sorted paths, relative to the folder, of the files below it that end in the suffix and are not hidden.
std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix = "");
// A text that changes whenever the file does.
std::string fileStamp(const std::string& path);
std::string withExtension(const std::string& path, std::string_view extension);
std::string fileName(const std::string& path);

} // namespace bake
