// Keeps a second copy of the game off a writable folder that a first copy is using: each would save what it
// holds, and the last to save would undo the other. The lock is the kernel's, on a file in the folder that
// stays open for as long as this object lives, so it ends with the process however that ends, and a run that
// was killed leaves nothing to clean up. The file itself stays, empty; it is never written.
// A copy that cannot write to the folder saves nothing there, so it has nothing to guard: it takes no lock,
// which would keep out a copy that can, such as that of the folder's owner.
// Where no lock can be had, as where a link has taken the file's name (a link is never followed), the game
// runs unguarded, as it would without a lock, and the log says so.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "game.lock";

    // Another process holds the lock. A second lock within one process is refused as well.
    struct InUse : std::runtime_error {
        explicit InUse(const std::string& folder);
    };

    // Of a folder that exists, without waiting: throws InUse when it is taken by a copy that can write there.
    explicit FolderLock(const std::string& folder);
    FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    // False while the folder goes unguarded, and for a copy that cannot write to it.
    bool isHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

} // namespace engine
