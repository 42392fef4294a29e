/*
 * Keeps the state of one event game: the board, the tray, the goals and the place in the fixed
 * sequence, all in save_. gameInit() either goes on with the save that loadCache() brought in or
 * makes a new one from the level's record, and addTargetCache() notices when the goals are met and
 * reports the win to ActivityConfigMgr. hasCache_ tells whether the save may be written to disk;
 * result_ tells whether the game can still be saved or resumed. riding_ counts the items that new
 * pieces may have to bring.
 */
#include "activity/ActivityGameData.h"

#include "activity/ActivityConfigMgr.h"
#include "engine/core/Instance.h"
#include "engine/core/Random.h"
#include "engine/storage/SaveFiles.h"
#include "framework/helper/Numbers.h"
#include "framework/platform/PlatformHelper.h"

#include <algorithm>

using namespace engine;

namespace {

using Layers = ActivityLayers;

constexpr int kNoPiece = -1;
// A block code counts locks in its hundreds, and names the kind of lock in its thousands.
constexpr int kPerLock = 100;
constexpr int kIceLock = 1000;
// Out of ten, that a new piece carries an item.
constexpr int kChanceWhenShort = 5;
constexpr int kChanceWhenSupplied = 1;

constexpr char kSaveFile[] = "EventSave.data";

enum class HitPoints { UnlessGiven, Always };

// A big block is stored as its code in one cell and its hit points in the cell one row down and
// one column to the right, so the last row and column cannot begin one. UnlessGiven keeps hit
// points that the level file already has there.
void fillBigBlocks(Layers& layers, HitPoints rule) {
    for (int row = 0; row + 1 < Layers::kSide; ++row) {
        for (int col = 0; col + 1 < Layers::kSide; ++col) {
            std::int8_t& hitPoints = layers.blocks[Layers::indexOf(row + 1, col + 1)];
            if (layers.blocks[Layers::indexOf(row, col)] == Layers::kBigBlock &&
                (rule == HitPoints::Always || hitPoints == 0))
                hitPoints = Layers::kBigBlockHitPoints;
        }
    }
}

} // namespace

ActivityGameData* ActivityGameData::getInstance() {
    return instance<ActivityGameData>();
}

void ActivityGameData::gameInit(int level) {
    const ActivityConfigMgr* config = ActivityConfigMgr::getInstance();
    level_ = config->getActivityConfigInfo(level);
    fixedPieces_ = config->getActivityFixedInfo(level);
    // Reads result_, so it has to be asked before that is set to Playing: a game that was won or
    // lost starts afresh.
    if (!canResume()) {
        save_ = level_ ? std::optional(freshSave()) : std::nullopt;
        hasCache_ = false;
    }
    result_ = Result::Playing;
    countRidingItems();
}

void ActivityGameData::gameReplay() {
    hasCache_ = false;
    result_ = Result::Playing;
    if (!save_ || !level_)
        return;
    save_ = freshSave();
    // A replay gives big blocks their full hit points, whatever the level file says.
    fillBigBlocks(save_->layers, HitPoints::Always);
    for (auto& [code, counter] : riding_)
        counter.dealt = 0;
}

void ActivityGameData::gameSave() {
    // A finished game is not written, so it cannot come back after its result has removed the
    // file.
    if (result_ != Result::Playing || !save_)
        return;
    hasCache_ = true;
    saveCache();
}

void ActivityGameData::gameFail() {
    result_ = Result::Lost;
    clearCache();
}

void ActivityGameData::saveCache() const {
    if (save_ && hasCache_)
        saves().write(kSaveFile, save_->bytes());
}

void ActivityGameData::loadCache() {
    save_ = ActivitySave::parse(saves().read(kSaveFile));
    hasCache_ = save_.has_value();
    if (save_)
        result_ = Result::Playing;
}

// save_ itself stays, so the board can still be read once the game is over.
void ActivityGameData::clearCache() {
    hasCache_ = false;
    saves().remove(kSaveFile);
}

bool ActivityGameData::isScore() const {
    return save_ && save_->kind == ActivityKind::Score;
}

bool ActivityGameData::isTarget(int code) const {
    return save_ && !isScore() && code != kScoreCode && std::ranges::count(save_->goalCodes, code) > 0;
}

int ActivityGameData::getTargetCache(int code) const {
    if (save_ && code == kScoreCode)
        return save_->score;
    if (!isTarget(code))
        return 0;
    return save_->collected[std::ranges::find(save_->goalCodes, code) - save_->goalCodes.begin()];
}

void ActivityGameData::addTargetCache(int code, int amount) {
    // Score counts only in a score level, and other codes only in a collecting one.
    if (!save_ || !level_ || (code == kScoreCode) != isScore())
        return;
    if (isScore()) {
        save_->score = saturatingAdd(save_->score, amount);
    } else {
        // Two goals with the same code both advance. A count stops at what a signed byte can hold,
        // so 120 and 10 more become 127.
        for (std::size_t goal = 0; goal < save_->goalCodes.size(); ++goal)
            if (save_->goalCodes[goal] == code)
                save_->collected[goal] =
                    std::clamp(saturatingAdd(save_->collected[goal], amount), 0, INT8_MAX);
    }
    // The check on Won lets a win move the player on only once, even if more is counted after it.
    if (result_ == Result::Won || !areGoalsReached())
        return;
    ActivityConfigMgr::getInstance()->passCurrentLevel();
    result_ = Result::Won;
    clearCache();
}

int ActivityGameData::getBoardBlock(int row, int col, int layer) const {
    if (!save_ || !Layers::contains(row, col))
        return 0;
    const int cell = Layers::indexOf(row, col);
    if (layer == kUnderLayer) {
        const int item = save_->layers.under[cell];
        return item > 0 ? item + Layers::kUnderBase : item;
    }
    const int block = save_->layers.blocks[cell];
    const int locks = save_->layers.locks[cell];
    const bool plain = block >= Layers::kPlainBlock && block <= Layers::kLastPlainBlock;
    // Two locks on a plain block give 1000 + 200 plus the plain code. The plain blocks all read as
    // one code here; without a lock nothing is added.
    return (locks > 0 ? kIceLock + locks * kPerLock : 0) + (plain ? Layers::kPlainBlock : block);
}

void ActivityGameData::setBoardBlock(int row, int col, int block, int lock, int under) {
    if (!save_ || !Layers::contains(row, col))
        return;
    const int cell = Layers::indexOf(row, col);
    save_->layers.blocks[cell] = block;
    save_->layers.locks[cell] = lock;
    save_->layers.under[cell] = under > Layers::kUnderBase ? under - Layers::kUnderBase : under;
}

// Gives the raw byte of the cell, which is the hit points if the cell is the one diagonally below
// a big block's code.
int ActivityGameData::getBigBlockHp(int row, int col) const {
    return save_ && Layers::contains(row, col) ? save_->layers.blocks[Layers::indexOf(row, col)] : 0;
}

int ActivityGameData::getTouchBlock() {
    // The save cannot count beyond a signed byte, so a longer sequence ends there.
    if (!save_ || !fixedPieces_ ||
        save_->nextFixedPiece >= std::min<std::ptrdiff_t>(std::ssize(fixedPieces_->numbers), INT8_MAX))
        return kNoPiece;
    const int kind = fixedCellInfo::kindOf(fixedPieces_->numbers[save_->nextFixedPiece]);
    // A number without a kind is not passed over: the position stays, so later calls stop at it as
    // well.
    if (kind != kNoPiece)
        ++save_->nextFixedPiece;
    return kind;
}

int ActivityGameData::getTouchCacheType(int slot) const {
    return hasSlot(slot) ? save_->trayKinds[slot] : kNoPiece;
}

int ActivityGameData::getTouchCahceTarget(int slot) const {
    return hasSlot(slot) ? save_->trayItems[slot] : 0;
}

void ActivityGameData::setTouchCache(int slot, int kind, int code) {
    if (!hasSlot(slot))
        return;
    save_->trayKinds[slot] = kind;
    save_->trayItems[slot] = code;
}

int ActivityGameData::getTouchTarget() const {
    if (!save_ || riding_.empty())
        return 0;
    std::vector<int> unfinished;
    bool isShort = false;
    for (const auto& [code, counter] : riding_) {
        if (getTargetCache(code) >= counter.needed)
            continue;
        unfinished.push_back(code);
        // Short means that board and dealt pieces together cannot meet the need: with 10 needed, 4
        // on the board and 3 dealt, the chance is five in ten instead of one.
        isShort |= counter.onBoard + counter.dealt < counter.needed;
    }
    if (Random::between(0, 9) >= (isShort ? kChanceWhenShort : kChanceWhenSupplied) || unfinished.empty())
        return 0;
    return unfinished[Random::between(0, static_cast<int>(unfinished.size()) - 1)];
}

void ActivityGameData::addTouchTarget(int code) {
    if (const auto found = riding_.find(code); found != riding_.end())
        ++found->second.dealt;
}

void ActivityGameData::sendEvent(Event type) const {
    static constexpr const char* kNames[] = {"activity_level_start", "activity_level_success",
                                             "activity_level_fail", "activity_level_restart"};
    // The names follow the order of Event; a value beyond them sends nothing.
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kNames))
        return;
    const ActivityConfigMgr* config = ActivityConfigMgr::getInstance();
    PlatformHelper::getInstance()->doEventByValue2(kNames[index], "Activity_Level",
                                                   config->getCurActivityLevel(), "Activity_ID",
                                                   config->getCurActivityId());
}

// Needs level_ to be set; the callers check it first.
ActivitySave ActivityGameData::freshSave() const {
    ActivitySave save;
    save.activityId = ActivityConfigMgr::getInstance()->getCurActivityId();
    save.level = level_->level;
    save.kind = level_->kind;
    if (save.kind == ActivityKind::Collect)
        for (int goal = 0; goal < level_->goalCount(); ++goal)
            save.goalCodes[goal] = level_->goalCode(goal);
    save.layers = level_->layers;
    fillBigBlocks(save.layers, HitPoints::UnlessGiven);
    return save;
}

bool ActivityGameData::canResume() const {
    if (!save_ || !level_ || result_ != Result::Playing)
        return false;
    // The level may have changed since. With other goals, or none left to reach, it could never be won.
    const ActivitySave fresh = freshSave();
    return save_->activityId == ActivityConfigMgr::getInstance()->getCurActivityId() &&
           save_->level == level_->level && save_->kind == fresh.kind &&
           save_->goalCodes == fresh.goalCodes && !areGoalsReached();
}

void ActivityGameData::countRidingItems() {
    riding_.clear();
    if (!save_)
        return;
    // In a resumed game the items in the tray count as dealt. A save here implies a level, since
    // gameInit() keeps or makes one only with level_ set.
    for (int goal = 0; goal < ActivityConfigInfo::kMostGoals; ++goal)
        if (const int code = save_->goalCodes[goal]; Layers::isRidingItem(code))
            riding_[code] = {static_cast<int>(std::ranges::count(save_->layers.blocks, code)),
                             static_cast<int>(std::ranges::count(save_->trayItems, code)),
                             level_->neededCount(goal)};
}

bool ActivityGameData::areGoalsReached() const {
    if (isScore())
        return save_->score >= level_->scoreGoal;
    // A goal that the level lacks needs 0 and so counts as reached.
    for (int goal = 0; goal < ActivityConfigInfo::kMostGoals; ++goal)
        if (save_->collected[goal] < level_->neededCount(goal))
            return false;
    return true;
}

bool ActivityGameData::hasSlot(int slot) const {
    // Also vouches for save_, which the tray methods then use without a check of their own.
    return save_ && slot >= 0 && slot < ActivitySave::kTraySlots;
}
