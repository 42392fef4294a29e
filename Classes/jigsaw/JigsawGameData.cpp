#include "jigsaw/JigsawGameData.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/storage/Files.h"
#include "framework/helper/Numbers.h"

#include <cmath>

using namespace engine;

namespace {

constexpr char kLevelFile[] = "db/jigsaw.data";
constexpr int kFirstLockLevel = 9;
constexpr int kUnlockSeconds = 60;
// Waiting never takes the lock further than this beyond the record level.
constexpr int kLevelsAhead = 4;
constexpr int kNoWait = -1;

// The store's integers have 32 bits, so a due time is kept as its lowest 32, as it always has been; from
// 2038 on they read as a negative number. Read back, they stand for the moment nearest to now that has those
// bits, which is the one that was meant for any due time less than 68 years away: what an older build stored
// before 2038, and what any build stores after it. 0 is kept for no timer.
constexpr std::int32_t kNoTimer = 0;

std::int32_t lowBits(std::int64_t time) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(time));
}

std::int64_t nearestWithBits(std::int32_t bits, std::int64_t now) {
    return now + lowBits(std::int64_t{bits} - now);
}

} // namespace

JigsawGameData* JigsawGameData::getInstance() {
    return instance<JigsawGameData>();
}

JigsawGameData::JigsawGameData() {
    initData();
    maxLevel_ = static_cast<int>(levels_.size());
    recordLevel_.read(1);
    lockLevel_.read(kFirstLockLevel);
    lockTime_.read(0);
    tipsItems_.read(0);
    for (Persisted<bool>& due : toturialDue_)
        due.read(true);
    changePlayLevel(getRecordLevel());
}

void JigsawGameData::initData() {
    Bytes file = files().readBytes(kLevelFile);
    if (file.empty())
        return;
    file_ = std::move(file);
    levels_ = JigsawInfo::readTable(file_);
}

const JigsawInfo* JigsawGameData::getJigsawInfo() const {
    const auto entry = curLevel_ ? levels_.find(*curLevel_) : levels_.end();
    return entry == levels_.end() ? nullptr : &entry->second;
}

JigsawInfo JigsawGameData::current() const {
    const JigsawInfo* info = getJigsawInfo();
    return info ? *info : JigsawInfo{};
}

int JigsawGameData::firstLevelFrom(int level) const {
    const auto entry = levels_.lower_bound(level);
    return entry == levels_.end() ? 0 : entry->first;
}

void JigsawGameData::changePlayLevel(int level) {
    if (levels_.contains(level))
        curLevel_ = level;
}

void JigsawGameData::changeNextLevel() {
    const int completed = getCurLevel();
    changePlayLevel(completed + 1);
    if (completed >= getRecordLevel())
        recordLevel_.write(completed + 1);
}

void JigsawGameData::changeRecordLevel() {
    changePlayLevel(std::min(getRecordLevel(), maxLevel_));
}

void JigsawGameData::setRecordLevel(int delta) {
    recordLevel_.write(std::max(1, saturatingAdd(getRecordLevel(), delta)));
    changePlayLevel(getRecordLevel());
}

int JigsawGameData::getLockTime() {
    if (getLockLevel() >= saturatingAdd(getRecordLevel(), kLevelsAhead))
        return kNoWait;
    const std::int64_t now = Clock::now();
    const std::optional<std::int64_t> due = dueTime(now);
    // A due time more than one wait ahead was set by a clock that has since gone back. Kept, it would lock
    // the level for as long as the clock was wrong; the wait starts again instead.
    if (!due || *due - now > kUnlockSeconds) {
        setDueTime(now + kUnlockSeconds);
        return kUnlockSeconds;
    }
    if (*due > now)
        return static_cast<int>(*due - now);
    return openDueLevels(now, *due);
}

// Every minute begun since the due time opens a level.
int JigsawGameData::openDueLevels(std::int64_t now, std::int64_t due) {
    const int opened = static_cast<int>(std::ceil(static_cast<float>(now - due) / kUnlockSeconds));
    const int furthest = saturatingAdd(getRecordLevel(), kLevelsAhead);
    lockLevel_.write(std::min(saturatingAdd(getLockLevel(), opened), furthest));
    const bool waitsAgain = getLockLevel() < furthest;
    if (waitsAgain)
        setDueTime(now + kUnlockSeconds);
    else
        lockTime_.write(kNoTimer);
    return waitsAgain ? kUnlockSeconds : kNoWait;
}

int JigsawGameData::unlockLevel() {
    lockLevel_.add(1);
    setDueTime(Clock::now() + kUnlockSeconds);
    return getLockLevel();
}

std::optional<std::int64_t> JigsawGameData::dueTime(std::int64_t now) const {
    if (lockTime_.get() == kNoTimer)
        return std::nullopt;
    return nearestWithBits(lockTime_.get(), now);
}

// The one due time in 2^32 seconds whose bits are those of no timer opens its level a second early.
void JigsawGameData::setDueTime(std::int64_t due) {
    lockTime_.write(lowBits(due) == kNoTimer ? lowBits(due - 1) : lowBits(due));
}

int JigsawGameData::setTipsItemNum(int delta) {
    tipsItems_.add(delta);
    return getTipsItemNum();
}

std::optional<std::size_t> JigsawGameData::toturialIndex() const {
    const JigsawInfo info = current();
    if (info.type != 0 || info.level < 1 || info.level > std::ssize(toturialDue_))
        return std::nullopt;
    return info.level - 1;
}

bool JigsawGameData::getIsToturial() const {
    const std::optional<std::size_t> index = toturialIndex();
    return index && toturialDue_[*index].get();
}

void JigsawGameData::setToturialFinish() {
    if (const std::optional<std::size_t> index = toturialIndex())
        toturialDue_[*index].write(false);
}
