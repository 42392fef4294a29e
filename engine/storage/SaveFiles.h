// The files that hold the player's progress, which must agree with one another. Changes are held in memory
// and committed together: whenever the process dies, the next run finds all of a commit or none of it.
// What the disk will not take stays held, so the game plays on and the files stay as they last agreed, and
// it is tried again every so often until the disk takes it.
// A file that is there but cannot be read is never taken for an empty one: it is kept as it is, and not saved
// over in this run. Where a folder stands in a file's place, that file alone goes unsaved.
// Names are those of files directly in the writable folder. For the main thread.
#pragma once

#include "engine/core/Bytes.h"
#include "engine/storage/Files.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SaveFiles {
public:
    // A commit of several files prepares each beside it, under a name that no one can guess with this
    // ending. It has happened once the journal that lists them is there; putting them in place can then be
    // finished by any later run.
    static constexpr const char* kPreparedEnding = ".new";
    static constexpr const char* kJournalName = "commit.journal";
    // Whatever that is not a file stands under the journal's name is set aside under it with this ending.
    static constexpr const char* kSetAsideEnding = ".unreadable";
    // By the engine's clock, from a commit that failed to the next try, if nothing changes first. Every try
    // that fails is logged, so there is not one in every frame.
    static constexpr std::int64_t kRetryMillis = 2000;
    // A save is a few KB; what is larger is damage, and no more of it is read.
    static constexpr std::size_t kMostBytes = 1 << 20;

    // Finishes what a commit of an earlier run left, then removes what a run that was killed while writing
    // left.
    SaveFiles();

    // With the changes that are held. Empty when there is no such file, or when it cannot be read.
    Bytes read(std::string_view name) const;
    // The same, telling what stands in the way.
    Files::Contents load(std::string_view name) const;
    void write(std::string_view name, ByteView bytes);
    void remove(std::string_view name);
    // By the next commit, which must write the file anew: the file as it is now is renamed `aside`, or,
    // when something has taken that name by then, the first of `aside2`, `aside3`... that is free.
    void setAside(std::string_view name, std::string_view aside);
    // That first name, where nothing stands: not even a link that leads nowhere.
    std::string unusedName(std::string_view first) const;

    // Removes the temporary files, under the name of a save and ".tmp", through which earlier versions wrote
    // the saves that these names are of. Nothing writes through such a name now. Not while saving is stopped.
    void sweepOldTemporaryFiles(const std::function<bool(std::string_view)>& isSaveName) const;

    // For a file that the rest depends on and that cannot be read now: nothing is written for the rest of the
    // run, so that the files stay as they are.
    void stopSaving(const std::string& reason);
    bool isSaving() const { return stopped_.empty(); }

    // The key-value store's `flush` calls this at the end of every frame. After a failure it tries again at
    // the next change, or once `kRetryMillis` have passed.
    void commit();
    // At once, whatever has failed.
    void retry();

private:
    using Held = std::map<std::string, std::optional<Bytes>, std::less<>>;

    bool isRetryDue() const;
    void keep(const std::string& name, const std::string& reason) const;
    Held committable() const;
    bool commitAlone(const Held& changes);
    bool commitTogether(const Held& changes);
    bool finishJournal();
    void sweepLeftovers() const;
    void sweep(const std::function<bool(std::string_view)>& isLeftover) const;
    std::string pathOf(std::string_view name) const;

    Files& files_;
    // No bytes: the file is to go.
    Held held_;
    // Names that are not saved in this run, since what stands there cannot be read or replaced; and those
    // that have been looked at.
    mutable std::set<std::string, std::less<>> kept_;
    mutable std::set<std::string, std::less<>> checked_;
    std::vector<std::pair<std::string, std::string>> asides_;
    std::string stopped_;
    bool changed_ = false;
    bool hasJournal_;
    // When a commit last failed.
    std::optional<std::int64_t> failedAt_;
};

SaveFiles& saves();

} // namespace engine
