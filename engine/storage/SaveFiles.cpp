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
// And a space and the name of the prepared file; a journal of an older version has none, and means
// `name.new`.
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

// The name `name.new` of older versions, or one made beside the file for a commit.
bool isPreparedFileOf(std::string_view prepared, std::string_view name) {
    return prepared == std::string(name) + SaveFiles::kPreparedEnding ||
           (!name.empty() && unguessableStem(prepared, SaveFiles::kPreparedEnding) == name);
}

struct Step {
    char kind;
    std::string name;
    // The prepared file, or the name to set the file aside under.
    std::string other;
};

// Lines that are not one of the steps, or that would reach outside the folder, are not.
std::vector<Step> stepsOf(const Bytes& journal) {
    std::vector<Step> steps;
    std::istringstream lines(std::string(journal.begin(), journal.end()));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        Step step{line[0], line.substr(1), {}};
        if (const std::size_t space = step.name.find(' '); space != std::string::npos) {
            step.other = step.name.substr(space + 1);
            step.name.resize(space);
        }
        if (step.kind == kReplace && step.other.empty())
            step.other = step.name + SaveFiles::kPreparedEnding;
        const bool isStep = (step.kind == kReplace && isPreparedFileOf(step.other, step.name)) ||
                            (step.kind == kSetAside && isPlainName(step.other)) || step.kind == kRemove;
        if (isStep && isPlainName(step.name))
            steps.push_back(std::move(step));
    }
    return steps;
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

std::string SaveFiles::unusedName(std::string_view first) const {
    std::string name(first);
    for (int number = 2; isThere(pathOf(name)); ++number)
        name = std::string(first) + std::to_string(number);
    return name;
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
    std::vector<std::string> prepared;
    bool isPrepared = true;
    for (const auto& [name, bytes] : changes) {
        if (!bytes) {
            journal += kRemove + name + '\n';
            continue;
        }
        std::string file = files_.writeBeside(name, kPreparedEnding, *bytes);
        isPrepared = !file.empty();
        if (!isPrepared)
            break;
        journal += kReplace + name + ' ' + file + '\n';
        prepared.push_back(std::move(file));
    }
    hasJournal_ = isPrepared && files_.write(kJournalName, journal);
    if (hasJournal_)
        return finishJournal();
    for (const std::string& file : prepared)
        files_.remove(file);
    return false;
}

// Safe to repeat: a prepared file that is gone has been put in place, and a file is set aside only while the
// one that replaces it is still prepared. A folder in the place of a file costs that file alone.
bool SaveFiles::finishJournal() {
    if (!hasJournal_)
        return true;
    if (!isSaving())
        return false;
    const std::string path = pathOf(kJournalName);
    const Files::Contents journal = Files::readAtMost(path, kMostBytes);
    // A commit writes its journal as a file of its own, so what else stands there was never one and holds
    // nothing of the saves'. A folder may hold someone's files, and is moved out of the way whole.
    if (journal.kind == Kind::NotAFile) {
        bool cleared = true;
        if (isFolder(path)) {
            const std::string aside = unusedName(std::string(kJournalName) + kSetAsideEnding);
            cleared = files_.rename(kJournalName, aside);
            if (cleared)
                logError("%s is a folder, not a journal; set aside as %s", path.c_str(),
                         pathOf(aside).c_str());
        } else {
            cleared = files_.remove(kJournalName);
        }
        hasJournal_ = !cleared;
        return cleared;
    }
    if (journal.kind == Kind::Unreadable) {
        stopSaving(format("cannot finish the commit in %s: %s", path.c_str(), journal.reason.c_str()));
        return false;
    }
    const std::vector<Step> steps = stepsOf(journal.bytes);
    const auto preparedOf = [&](const std::string& name) {
        const auto found = std::ranges::find_if(
            steps, [&](const Step& step) { return step.kind == kReplace && step.name == name; });
        return found == steps.end() || !isFile(pathOf(found->other)) ? std::string() : found->other;
    };
    for (const auto& [kind, name, other] : steps) {
        const std::string prepared = preparedOf(name);
        if (isFolder(pathOf(name))) {
            keep(name, "a folder stands in its place");
            if (!prepared.empty())
                files_.remove(prepared);
            continue;
        }
        // Whatever took the name that was chosen for it is not the player's, and keeps its place.
        if (kind == kSetAside && !prepared.empty() && isThere(pathOf(name))) {
            const std::string aside = unusedName(other);
            if (!files_.rename(name, aside))
                return false;
            if (aside != other)
                logError("%s is kept as %s, since something else stands under %s", pathOf(name).c_str(),
                         pathOf(aside).c_str(), other.c_str());
        }
        if (kind == kReplace && !prepared.empty() && !files_.rename(prepared, name))
            return false;
        if (kind == kRemove && isThere(pathOf(name)) && !files_.remove(name))
            return false;
    }
    hasJournal_ = !files_.remove(kJournalName);
    return !hasJournal_;
}

// Once the journal is settled, every prepared file is a leftover, and so is every temporary file that a write
// of this program made in the folder. Those under the fixed names of older versions are too: `name.new`, the
// journal's and `name.new.tmp`. What anything else put in the folder stays, and so does any folder.
void SaveFiles::sweepLeftovers() const {
    sweep([](std::string_view name) {
        if (isPlainName(unguessableStem(name, kTemporaryEnding)) ||
            isPlainName(unguessableStem(name, kPreparedEnding)))
            return true;
        const bool temporary = name.ends_with(kTemporaryEnding);
        if (temporary)
            name.remove_suffix(kTemporaryEnding.size());
        if (name.ends_with(kPreparedEnding))
            return isPlainName(name.substr(0, name.size() - std::string_view(kPreparedEnding).size()));
        return temporary && name == kJournalName;
    });
}

void SaveFiles::sweepOldTemporaryFiles(const std::function<bool(std::string_view)>& isSaveName) const {
    if (files_.writableFolder().empty() || !isSaving() || hasJournal_)
        return;
    sweep([&](std::string_view name) {
        return name.ends_with(kTemporaryEnding) &&
               isSaveName(name.substr(0, name.size() - kTemporaryEnding.size()));
    });
}

void SaveFiles::sweep(const std::function<bool(std::string_view)>& isLeftover) const {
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
