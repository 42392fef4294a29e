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

int nowInSeconds() {
    return static_cast<std::int32_t>(Clock::now());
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
    const int now = nowInSeconds();
    // A due time more than one wait ahead was set by a clock that has since gone back. Kept, it would lock
    // the level for as long as the clock was wrong; the wait starts again instead.
    if (lockTime_.get() <= 0 || std::int64_t{lockTime_.get()} - now > kUnlockSeconds) {
        lockTime_.write(saturatingAdd(now, kUnlockSeconds));
        return kUnlockSeconds;
    }
    if (lockTime_.get() > now)
        return clampToInt(std::int64_t{lockTime_.get()} - now);
    return openDueLevels(now);
}

// Every minute begun since the due time opens a level.
int JigsawGameData::openDueLevels(int now) {
    const int due = static_cast<int>(std::ceil(static_cast<float>(now - lockTime_.get()) / kUnlockSeconds));
    const int furthest = saturatingAdd(getRecordLevel(), kLevelsAhead);
    lockLevel_.write(std::min(saturatingAdd(getLockLevel(), due), furthest));
    const bool waitsAgain = getLockLevel() < furthest;
    lockTime_.write(waitsAgain ? saturatingAdd(now, kUnlockSeconds) : 0);
    return waitsAgain ? kUnlockSeconds : kNoWait;
}

int JigsawGameData::unlockLevel() {
    lockLevel_.add(1);
    lockTime_.write(saturatingAdd(nowInSeconds(), kUnlockSeconds));
    return getLockLevel();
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
