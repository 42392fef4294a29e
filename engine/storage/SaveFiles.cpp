#include "engine/storage/SaveFiles.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

namespace engine {

namespace {

using Kind = Files::Contents::Kind;

// A line of the journal is one of these and a name.
constexpr char kReplace = '+';
constexpr char kRemove = '-';
// And a space and the name that the file is renamed to, before its prepared file is put in place.
constexpr char kSetAside = '=';
// Of the file that `Files::write` renames into place.
constexpr std::string_view kTemporaryEnding = ".tmp";

bool isPlainName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') &&
           std::ranges::all_of(name, [](char c) { return c > ' ' && c != '/'; });
}

// These look at the name itself, never at what a link there points to.
bool isThere(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool isFolder(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

SaveFiles::SaveFiles()
    : files_(files()), hasJournal_(!files_.writableFolder().empty() && isThere(pathOf(kJournalName))) {
    if (!files_.writableFolder().empty() && finishJournal())
        sweepLeftovers();
}

Files::Contents SaveFiles::load(std::string_view name) const {
    if (const auto found = held_.find(name); found != held_.end())
        return {found->second ? Kind::Whole : Kind::Missing, found->second.value_or(Bytes()), {}};
    if (files_.writableFolder().empty())
        return {};
    const std::string path = pathOf(name);
    checked_.emplace(name);
    Files::Contents contents = Files::readAtMost(path, kMostBytes);
    if (contents.kind == Kind::Unreadable)
        keep(std::string(name), "it cannot be read: " + contents.reason);
    else if (contents.kind == Kind::NotAFile && isFolder(path))
        keep(std::string(name), contents.reason);
    else if (contents.kind == Kind::TooLarge)
        logError("%s is taken for damaged: %s", path.c_str(), contents.reason.c_str());
    return contents;
}

Bytes SaveFiles::read(std::string_view name) const {
    Files::Contents contents = load(name);
    return contents.kind == Kind::Whole ? std::move(contents.bytes) : Bytes();
}

void SaveFiles::write(std::string_view name, ByteView bytes) {
    held_[std::string(name)] = Bytes(bytes.begin(), bytes.end());
    changed_ = true;
}

void SaveFiles::remove(std::string_view name) {
    held_[std::string(name)] = std::nullopt;
    changed_ = true;
}

void SaveFiles::setAside(std::string_view name, std::string_view aside) {
    asides_.emplace_back(name, aside);
    changed_ = true;
}

void SaveFiles::stopSaving(const std::string& reason) {
    if (!isSaving())
        return;
    stopped_ = reason;
    logError(
        "%s. Nothing is saved in this run, so that the saves stay as they are; the game saves again once "
        "it is started with the file readable",
        reason.c_str());
}

void SaveFiles::commit() {
    if (std::exchange(changed_, false) || isRetryDue())
        retry();
}

// An unfinished journal still counts on the files that were prepared for it.
void SaveFiles::retry() {
    if (!isSaving())
        return;
    const Held changes = committable();
    if (changes.empty()) {
        failedAt_.reset();
        return;
    }
    const bool alone = changes.size() == 1 && asides_.empty();
    if (finishJournal() && (alone ? commitAlone(changes) : commitTogether(changes))) {
        for (const auto& [name, bytes] : changes)
            held_.erase(name);
        asides_.clear();
        failedAt_.reset();
    } else {
        failedAt_ = Clock::nowMillis();
    }
}

// A clock that has been set back counts as having passed the time.
bool SaveFiles::isRetryDue() const {
    if (!failedAt_)
        return false;
    const std::int64_t now = Clock::nowMillis();
    return now - *failedAt_ >= kRetryMillis || now < *failedAt_;
}

void SaveFiles::keep(const std::string& name, const std::string& reason) const {
    if (kept_.insert(name).second)
        logError("%s is kept as it is and not saved over in this run: %s", pathOf(name).c_str(),
                 reason.c_str());
}

// What is held for a name that is kept stays in memory for the rest of the run. A file that nothing has read
// yet is read once before it is first replaced.
SaveFiles::Held SaveFiles::committable() const {
    Held changes;
    for (const auto& [name, bytes] : held_) {
        if (!checked_.contains(name)) {
            checked_.insert(name);
            const Files::Contents contents = Files::readAtMost(pathOf(name), kMostBytes);
            if (contents.kind == Kind::Unreadable)
                keep(name, "it cannot be read: " + contents.reason);
        }
        if (!kept_.contains(name) && isFolder(pathOf(name)))
            keep(name, "a folder stands in its place");
        if (!kept_.contains(name))
            changes.emplace(name, bytes);
    }
    return changes;
}

bool SaveFiles::commitAlone(const Held& changes) {
    const auto& [name, bytes] = *changes.begin();
    return bytes ? files_.write(name, *bytes) : files_.remove(name);
}

bool SaveFiles::commitTogether(const Held& changes) {
    std::string journal;
    for (const auto& [name, aside] : asides_)
        journal += kSetAside + name + ' ' + aside + '\n';
    bool prepared = true;
    for (const auto& [name, bytes] : changes) {
        journal += (bytes ? kReplace : kRemove) + name + '\n';
        prepared = prepared && (!bytes || files_.write(name + kPreparedEnding, *bytes));
    }
    hasJournal_ = prepared && files_.write(kJournalName, journal);
    if (hasJournal_)
        return finishJournal();
    for (const auto& [name, bytes] : changes)
        files_.remove(name + kPreparedEnding);
    return false;
}

// Safe to repeat: a prepared file that is gone has been put in place, and a file is set aside only while the
// one that replaces it is still prepared. A folder in the place of a file costs that file alone.
bool SaveFiles::finishJournal() {
    if (!hasJournal_)
        return true;
    if (!isSaving())
        return false;
    const Files::Contents journal = Files::readAtMost(pathOf(kJournalName), kMostBytes);
    // A pipe or the like under the name was never a journal, and holds nothing.
    if (journal.kind == Kind::NotAFile && !isFolder(pathOf(kJournalName))) {
        hasJournal_ = !files_.remove(kJournalName);
        return !hasJournal_;
    }
    if (journal.kind == Kind::Unreadable || journal.kind == Kind::NotAFile) {
        stopSaving(format("cannot finish the commit in %s: %s", pathOf(kJournalName).c_str(),
                          journal.reason.c_str()));
        return false;
    }
    std::istringstream lines(std::string(journal.bytes.begin(), journal.bytes.end()));
    for (std::string line; std::getline(lines, line);) {
        std::string name = line.empty() ? line : line.substr(1);
        std::string aside;
        if (!line.empty() && line[0] == kSetAside) {
            const std::size_t space = name.find(' ');
            aside = space == std::string::npos ? std::string() : name.substr(space + 1);
            name.resize(std::min(space, name.size()));
            if (!isPlainName(aside))
                continue;
        }
        const std::string prepared = name + kPreparedEnding;
        if (!isPlainName(name))
            continue;
        if (isFolder(pathOf(name))) {
            keep(name, "a folder stands in its place");
            if (isFile(pathOf(prepared)))
                files_.remove(prepared);
            continue;
        }
        const bool isPrepared = files_.exists(pathOf(prepared));
        // Whatever took the name that was chosen for it must not cost the file that was to go there.
        if (line[0] == kSetAside && isPrepared && isThere(pathOf(name)) &&
            (isThere(pathOf(aside)) || !files_.rename(name, aside)))
            return false;
        if (line[0] == kReplace && isPrepared && !files_.rename(prepared, name))
            return false;
        if (line[0] == kRemove && isThere(pathOf(name)) && !files_.remove(name))
            return false;
    }
    hasJournal_ = !files_.remove(kJournalName);
    return !hasJournal_;
}

// Once the journal is settled, every prepared file is a leftover, and so is the journal's temporary file and
// those of prepared files. What anything else put in the folder stays; the temporary file that a kill leaves
// of a file that is written alone is replaced by the next write of that file.
void SaveFiles::sweepLeftovers() const {
    const auto isLeftover = [](std::string_view name) {
        const bool temporary = name.ends_with(kTemporaryEnding);
        if (temporary)
            name.remove_suffix(kTemporaryEnding.size());
        if (name.ends_with(kPreparedEnding))
            return isPlainName(name.substr(0, name.size() - std::string_view(kPreparedEnding).size()));
        return temporary && name == kJournalName;
    };
    std::vector<std::string> leftovers;
    std::error_code error;
    for (std::filesystem::directory_iterator each(files_.writableFolder(), error), end; !error && each != end;
         each.increment(error))
        if (std::string name = each->path().filename(); isLeftover(name) && !isFolder(pathOf(name)))
            leftovers.push_back(std::move(name));
    for (const std::string& name : leftovers)
        files_.remove(name);
}

std::string SaveFiles::pathOf(std::string_view name) const {
    return files_.writableFolder() + std::string(name);
}

SaveFiles& saves() {
    return *instance<SaveFiles>();
}

} // namespace engine
