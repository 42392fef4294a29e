/*
 * Reads preset maps from JSON and hands out one map's deals at a time. Both cursors are written to
 * the store on each step, and the constructor reads them back. loadNextlevelMapInfo has to run
 * before getNextCellTypes can return anything, since it picks the current map.
 */
#include "game/pieces/LevelCellMgr.h"

#include "engine/core/Instance.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/Json.h"

using namespace engine;

namespace {

constexpr char kMapCursorKey[] = "cur_map_id";
constexpr char kDealCursorKey[] = "next_id";

LevelMapInfo readMap(const Json& entry) {
    LevelMapInfo info{entry["map"].asInts()};
    for (const Json& deal : entry["nexts"].elements())
        if (deal.isArray())
            info.nexts.push_back(deal.asInts());
    return info;
}

} // namespace

LevelCellMgr::LevelCellMgr()
    : mapCursor_(store().getInt(kMapCursorKey)), dealCursor_(store().getInt(kDealCursorKey)) {}

LevelCellMgr* LevelCellMgr::getInstance() {
    return instance<LevelCellMgr>();
}

void LevelCellMgr::init(const char* path) {
    maps_.clear();
    initWithFile(path);
    loaded_ = true;
    // The callback runs even if the file did not exist and no maps were read.
    if (loadFinishCallback_)
        loadFinishCallback_();
}

void LevelCellMgr::initWithFile(const char* path) {
    if (files().exists(path))
        initWithData(files().readText(path));
}

void LevelCellMgr::initWithData(const std::string& json) {
    const Json table = Json::parse(json);
    for (const Json& entry : table["levelMapInfos"].elements())
        if (entry.isObject())
            maps_.push_back(readMap(entry));
    version_ = table["version"].asInt(version_);
}

void LevelCellMgr::loadNextlevelMapInfo() {
    if (maps_.empty())
        return;
    // The stored cursor may not fit the loaded table. With three maps, taking the last one stores
    // 3, and the next call wraps to 0.
    if (mapCursor_ < 0 || mapCursor_ >= std::ssize(maps_))
        mapCursor_ = 0;
    // The map is copied, so a later init that clears the table leaves the current deals intact.
    current_ = maps_[mapCursor_++];
    store().setInt(kMapCursorKey, mapCursor_);
    setDealCursor(0);
}

std::vector<int> LevelCellMgr::getNextCellTypes() {
    if (!current_ || dealCursor_ >= std::ssize(current_->nexts))
        return {};
    std::vector<int> kinds = current_->nexts[dealCursor_];
    setDealCursor(dealCursor_ + 1);
    return kinds;
}

void LevelCellMgr::setDealCursor(int cursor) {
    dealCursor_ = cursor;
    store().setInt(kDealCursorKey, cursor);
}
