// The files that hold the player's progress, which must agree with one another. Changes are held in memory
// and committed together: whenever the process dies, the next run finds all of a commit or none of it.
// What the disk will not take stays held, so the game plays on and the files stay as they last agreed.
// Names are those of files directly in the writable folder. For the main thread.
#pragma once

#include "engine/core/Bytes.h"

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

    SaveFiles();

    // With the changes that are held. Empty when there is no such file.
    Bytes read(std::string_view name) const;
    void write(std::string_view name, ByteView bytes);
    void remove(std::string_view name);

    // The key-value store's `flush` calls this at the end of every frame. After a failure it waits for the
    // next change, or for `retry`.
    void commit();
    void retry();

private:
    bool commitAlone() const;
    bool commitTogether();
    bool finishJournal();
    std::string pathOf(std::string_view name) const;

    Files& files_;
    // No bytes: the file is to go.
    std::map<std::string, std::optional<Bytes>, std::less<>> held_;
    bool changed_ = false;
    bool hasJournal_;
};

SaveFiles& saves();

} // namespace engine
