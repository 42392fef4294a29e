// The files that hold the player's progress, which must agree with one another. Changes are held in memory
// and committed together: whenever the process dies, the next run finds all of a commit or none of it.
// What the disk will not take stays held, so the game plays on and the files stay as they last agreed, and
// it is tried again every so often until the disk takes it.
// Names are those of files directly in the writable folder. For the main thread.
#pragma once

#include "engine/core/Bytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files;

class SaveFiles {
public:
    // A commit of several files prepares each under its name with this ending. It has happened once the
    // journal that lists them is there; putting them in place can then be finished by any later run.
    static constexpr const char* kPreparedEnding = ".new";
    static constexpr const char* kJournalName = "commit.journal";
    // By the engine's clock, from a commit that failed to the next try, if nothing changes first. Every try
    // that fails is logged, so there is not one in every frame.
    static constexpr std::int64_t kRetryMillis = 2000;

    SaveFiles();

    // With the changes that are held. Empty when there is no such file.
    Bytes read(std::string_view name) const;
    void write(std::string_view name, ByteView bytes);
    void remove(std::string_view name);

    // The key-value store's `flush` calls this at the end of every frame. After a failure it tries again at
    // the next change, or once `kRetryMillis` have passed.
    void commit();
    // At once, whatever has failed.
    void retry();

private:
    bool isRetryDue() const;
    bool commitAlone() const;
    bool commitTogether();
    bool finishJournal();
    std::string pathOf(std::string_view name) const;

    Files& files_;
    // No bytes: the file is to go.
    std::map<std::string, std::optional<Bytes>, std::less<>> held_;
    bool changed_ = false;
    bool hasJournal_;
    // When a commit last failed.
    std::optional<std::int64_t> failedAt_;
};

SaveFiles& saves();

} // namespace engine
