// A folder held open, so that what is done below it stays in it, whatever someone else renames, or puts a
// link in place of, while it is done. Names below it are single names, never paths, and a link among them
// is never followed: it is only ever removed. Only the path that opens the first folder is followed as any
// path is, so that a link that the player made for it still leads where it always did.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace engine {

class OpenFolder {
public:
    enum class Kind { Missing, Folder, File, Link, Other };

    // Not open.
    OpenFolder() = default;
    // Not open when there is no folder at the path, nor could one be made there.
    static OpenFolder atPath(const std::string& path, bool makes);
    OpenFolder(OpenFolder&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

    Kind kindOf(const std::string& name) const;
    // Not open when anything but a folder stands under the name.
    OpenFolder folder(const std::string& name) const;
    // The folder under the name, made when it is missing, in place of a link that stands there; not open when
    // anything else stands there, or a link keeps coming back.
    OpenFolder makeFolder(const std::string& name) const;
    // Of everything in the folder but "." and "..", in no order.
    std::vector<std::string> names() const;
    // Whole or nothing, on one disk; whatever but a folder stood under the new name is replaced.
    bool move(const std::string& name, const OpenFolder& to, const std::string& newName) const;
    // True when nothing stands under the name afterwards. A folder goes with all that is in it.
    bool remove(const std::string& name) const;

    // Whether both are the same folder, wherever it has been moved to since.
    bool isSameAs(const OpenFolder& other) const;
    dev_t disk() const;

    // A new, empty file for writing in this folder, made by `engine::createUnguessable`, so that no one can
    // have put anything under its name. Returns the descriptor and sets `name`; -1 with errno set when it
    // cannot be made.
    int createUnguessable(const std::string& stem, std::string_view ending, std::string& name) const;

private:
    explicit OpenFolder(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

} // namespace engine
