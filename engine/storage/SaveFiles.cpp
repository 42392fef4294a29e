#include "engine/storage/SaveFiles.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace engine {

namespace {

// A line of the journal is one of these and a name.
constexpr char kReplace = '+';
constexpr char kRemove = '-';

bool isPlainName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') &&
           std::ranges::all_of(name, [](char c) { return c > ' ' && c != '/'; });
}

} // namespace

SaveFiles::SaveFiles()
    : files_(files()), hasJournal_(!files_.writableFolder().empty() && files_.exists(pathOf(kJournalName))) {
    finishJournal();
}

Bytes SaveFiles::read(std::string_view name) const {
    const auto found = held_.find(name);
    return found != held_.end() ? found->second.value_or(Bytes()) : files_.readBytes(pathOf(name));
}

void SaveFiles::write(std::string_view name, ByteView bytes) {
    held_[std::string(name)] = Bytes(bytes.begin(), bytes.end());
    changed_ = true;
}

void SaveFiles::remove(std::string_view name) {
    held_[std::string(name)] = std::nullopt;
    changed_ = true;
}

void SaveFiles::commit() {
    if (std::exchange(changed_, false) || isRetryDue())
        retry();
}

// An unfinished journal still counts on the files that were prepared for it.
void SaveFiles::retry() {
    if (held_.empty())
        return;
    if (finishJournal() && (held_.size() == 1 ? commitAlone() : commitTogether())) {
        held_.clear();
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

bool SaveFiles::commitAlone() const {
    const auto& [name, bytes] = *held_.begin();
    return bytes ? files_.write(name, *bytes) : files_.remove(name);
}

bool SaveFiles::commitTogether() {
    std::string journal;
    bool prepared = true;
    for (const auto& [name, bytes] : held_) {
        journal += (bytes ? kReplace : kRemove) + name + '\n';
        prepared = prepared && (!bytes || files_.write(name + kPreparedEnding, *bytes));
    }
    hasJournal_ = prepared && files_.write(kJournalName, journal);
    if (hasJournal_)
        return finishJournal();
    for (const auto& [name, bytes] : held_)
        files_.remove(name + kPreparedEnding);
    return false;
}

// Safe to repeat: a prepared file that is gone has been put in place.
bool SaveFiles::finishJournal() {
    if (!hasJournal_)
        return true;
    std::istringstream journal(files_.readText(pathOf(kJournalName)));
    for (std::string line; std::getline(journal, line);) {
        const std::string name = line.empty() ? line : line.substr(1);
        const std::string prepared = name + kPreparedEnding;
        if (!isPlainName(name))
            continue;
        if (line[0] == kReplace && files_.exists(pathOf(prepared)) && !files_.rename(prepared, name))
            return false;
        if (line[0] == kRemove && files_.exists(pathOf(name)) && !files_.remove(name))
            return false;
    }
    hasJournal_ = !files_.remove(kJournalName);
    return !hasJournal_;
}

std::string SaveFiles::pathOf(std::string_view name) const {
    return files_.writableFolder() + std::string(name);
}

SaveFiles& saves() {
    return *instance<SaveFiles>();
}

} // namespace engine
