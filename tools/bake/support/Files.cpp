/*
 * Wraps the standard file system calls so that paths go in and out as strings. Writing goes
 * through a temporary file and a rename, while listing and removing work with paths relative to a
 * folder.
 */
#include "support/Files.h"

#include "support/Problems.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace bake {

bool fileExists(const std::string& path) {
    return fs::is_regular_file(path);
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // When the file did not open, the size is 0 and the read below still fails; an empty file
    // reads well.
    std::string bytes(file ? fs::file_size(path) : 0, '\0');
    if (!file.read(bytes.data(), std::ssize(bytes)))
        throw Error("cannot read " + path);
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    // The absolute path gives even a bare file name a parent folder.
    fs::create_directories(fs::absolute(path).parent_path());
    // The thread's number keeps writers of the same path apart. Staying in the same folder lets
    // the rename replace the target in one step.
    const std::string temporary = path + "." + std::to_string(gettid()) + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, since buffered bytes may fail only now.
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw Error("cannot write " + path);
    }
    fs::rename(temporary, path);
}

// For a/b/c it removes a/b/c, a/b and a, and stops at the first folder that is not empty. The path
// must be relative; the root itself stays.
void removeFile(const std::string& root, const std::string& path) {
    std::error_code notEmpty;
    for (fs::path part = path; !part.empty() && !notEmpty; part = part.parent_path())
        fs::remove(root / part, notEmpty);
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder))
        return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.'))
            paths.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are walked in no specified order.
    std::ranges::sort(paths);
    return paths;
}

std::string fileStamp(const std::string& path) {
    return std::to_string(fs::file_size(path)) + "@" +
           std::to_string(fs::last_write_time(path).time_since_epoch().count());
}

std::string withExtension(const std::string& path, std::string_view extension) {
    return fs::path(path).replace_extension(extension);
}

std::string fileName(const std::string& path) {
    return fs::path(path).filename();
}

} // namespace bake
