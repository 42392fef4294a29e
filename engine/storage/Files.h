// Where files are found and how they are written. A relative name is read from the first search path
// that has it, and written below the writable folder; an absolute one means itself.
// A write goes to a temporary name and is renamed, so a file is the old one or the new one, never half.
// The folders are set on the main thread at start-up; after that any thread may read and write.
#pragma once

#include "engine/core/Bytes.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // For the host, before the application is launched. The packaged root becomes the only search path;
    // the writable folder is created, and the result is false when it cannot be written to.
    void setPackagedRoot(std::string_view folder);
    bool setWritableFolder(std::string_view folder);

    // Folders are absolute and end in a slash.
    const std::string& packagedRoot() const { return packagedRoot_; }
    const std::string& writableFolder() const { return writableFolder_; }
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // A relative folder lies below the packaged root. One that is already listed moves to its new place.
    void addSearchPath(std::string_view folder, bool atFront = false);

    // The file that a read would open; empty when there is none.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    bool folderExists(std::string_view name) const;

    // Empty when the file cannot be read.
    Bytes readBytes(std::string_view name) const;
    std::string readText(std::string_view name) const;

    // For a file that holds what must never be taken for empty when it cannot be read, such as a save.
    struct Contents {
        // A real file that cannot be read is Unreadable. What is not a file at all is NotAFile: a folder, a
        // pipe, a socket, a device, a link that leads to none of these or to a file that cannot be opened.
        // A link that leads nowhere is Missing.
        enum class Kind { Missing, Whole, TooLarge, NotAFile, Unreadable };
        Kind kind = Kind::Missing;
        // All of a whole file, and the first bytes of one that is too large.
        Bytes bytes;
        // What stands in the way, for the log.
        std::string reason;
    };
    // By its full path, reading no more than `most` bytes of it and never waiting on a pipe.
    static Contents readAtMost(const std::string& path, std::size_t most);

    // Whatever changes the disk logs its failure. `write` creates the folders above the file and does not
    // wait for the disk. A file that is replaced keeps its mode; a new one has the umask's.
    bool write(std::string_view name, ByteView bytes);
    bool write(std::string_view name, std::string_view text);
    // Writes a new file beside the file `name`, under a name that no one can guess and that ends in `ending`,
    // with the mode of the file at `name`. Answers the new name in the form of `name`; empty on failure.
    std::string writeBeside(std::string_view name, std::string_view ending, ByteView bytes);
    bool createFolder(std::string_view name);
    bool rename(std::string_view from, std::string_view to);
    // True when the file, or the folder with all that is in it, is gone afterwards. A link is removed
    // itself, never what it points to.
    bool remove(std::string_view name);
    bool removeFolder(std::string_view name);

    // Waits until everything written since the last call is on the disk.
    void sync();

private:
    std::string writablePath(std::string_view name) const;
    void noteUnsynced(const std::string& path);

    std::string packagedRoot_;
    std::string writableFolder_;
    std::vector<std::string> searchPaths_;

    std::mutex unsyncedMutex_;
    std::vector<std::string> unsynced_;
};

Files& files();

// Letters and digits that no one can guess beforehand, for a name that no one else can have taken.
std::string unguessableLetters();
// Opens a new, empty file for writing under the name `stem` + "." + letters that no one can guess + `ending`,
// which is put in `made`: in the folder open as `folder`, or, for AT_FDCWD, where the path `stem` leads.
// Whatever stands under a name that it tries is left alone, and another is tried. -1 with errno set when none
// can be made.
int createUnguessable(int folder, const std::string& stem, std::string_view ending, std::string& made);
// The stem of a name that `createUnguessable` makes with this ending; empty for any other name.
std::string_view unguessableStem(std::string_view name, std::string_view ending);

} // namespace engine
