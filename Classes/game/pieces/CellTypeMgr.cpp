/*
 * Reads a JSON table of piece groups and score bands and draws from it by weight. `init` empties
 * the lists and has the file parsed into them. A question then goes through the bands in table
 * order, and the first fitting one whose weights yield a group that isn't empty supplies the
 * answer. That answer is a whole group of kinds, from which `pickKind` can take one.
 */
#include "game/pieces/CellTypeMgr.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "framework/helper/Json.h"
#include "framework/helper/Numbers.h"
#include "game/pieces/CellInfo.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

namespace {

CellTypeMgr::LevelInfo readBand(const Json& band) {
    return {band["min"].asInt(), band["max"].asInt(), band["group_weights"].asInts()};
}

CellTypeMgr::ForceInfo readForce(const Json& force) {
    return {force["desc"].asString(), force["need_revive"].asBool(), force["need_revive_times"].asInt(),
            force["is_all"].asBool(), readBand(force)};
}

} // namespace

int pickKind(const std::vector<int>& kinds) {
    return kinds.empty() ? CellInfo::kSingleSquare
                         : kinds[Random::between(0, static_cast<int>(kinds.size()) - 1)];
}

CellTypeMgr* CellTypeMgr::getInstance() {
    return instance<CellTypeMgr>();
}

void CellTypeMgr::init(const char* path) {
    // The readers below only append, so the lists are emptied here. Refresh kinds and star rate
    // are not reset: a table without them leaves the former values in force.
    idGroups_.clear();
    levels_.clear();
    forces_.clear();
    path_ = path;
    initWithFile(path);
    loaded_ = true;
    // Comes last, so that the callback finds the table in place. It runs for a missing file too.
    if (loadFinishCallback_)
        loadFinishCallback_();
}

void CellTypeMgr::initWithFile(const char* path) {
    if (files().exists(path))
        initWithData(files().readText(path));
}

void CellTypeMgr::initWithData(const std::string& json) {
    const Json table = Json::parse(json);
    // The order of the groups counts: weight i of a band belongs to group i.
    for (const Json& group : table["id_groups"].elements())
        if (group.isArray())
            idGroups_.push_back(group.asInts());
    for (const Json& band : table["levels"].elements())
        if (band.isObject())
            levels_.push_back(readBand(band));
    for (const Json& force : table["force"].elements())
        if (force.isObject())
            forces_.push_back(readForce(force));

    if (const Json refresh = table["refresh_cell"]; refresh.isArray())
        refreshIds_ = refresh.asInts();
    if (const Json rate = table["star_rate"]; rate.isReal())
        starRate_ = rate.asFloat(starRate_);
    version_ = table["version"].asInt(version_);
}

std::vector<int> CellTypeMgr::getCanRandomIds(int score) {
    if (levels_.empty()) {
        if (path_.empty())
            return {CellInfo::kSingleSquare};
        // With no bands the table is read once more from the remembered path. This goes around
        // `init`, so the callback does not run again.
        initWithFile(path_.c_str());
        CPlatformDelegate::getInstance()->doAlert(format("CellTypeMgr Current Version: %d", version_));
    }
    for (const LevelInfo& band : levels_)
        if (band.contains(score))
            if (auto kinds = getRandomIds(band.groupWeights); !kinds.empty())
                return kinds;

    // No band gave anything, so the first group serves for every score.
    if (idGroups_.empty() || idGroups_.front().empty())
        return {CellInfo::kSingleSquare};
    return idGroups_.front();
}

bool CellTypeMgr::applies(const ForceInfo& force, int before, int later, int revivesLeft) const {
    if (force.isAll && !adsLoadState_)
        return false;
    // With both revives left none has been used, and a force that needs one has to wait. One that
    // asks for 1 revive in hand is out once 0 are left.
    if (force.needReviveTimes > revivesLeft || (force.needRevive && revivesLeft == kRevivesPerGame))
        return false;
    // With 300 points before the revive and 200 since, `isAll` looks for the band of 500, the
    // others for that of 200.
    return force.band.contains(force.isAll ? saturatingAdd(before, later) : later);
}

std::vector<int> CellTypeMgr::getForceRandomIds(int before, int later, int revivesLeft) const {
    for (const ForceInfo& force : forces_)
        if (applies(force, before, later, revivesLeft))
            if (auto kinds = getRandomIds(force.band.groupWeights); !kinds.empty())
                return kinds;
    return {};
}

std::vector<int> CellTypeMgr::getRandomIds(const std::vector<int>& weights) const {
    int sum = 0;
    for (const int weight : weights)
        sum = saturatingAdd(sum, std::max(weight, 0));
    if (sum == 0)
        return {};

    // Weights 3, 0 and 7 make a sum of 10. A draw of 4 passes the first group and becomes 1,
    // cannot stop at the 0, and lands in the third. As the draw stays at 1 or more, a weight of 0
    // or below is never picked. Weights beyond the last group still count in the sum, and a draw
    // that falls on them gives the empty list.
    int draw = Random::between(1, sum);
    for (std::size_t group = 0; group < std::min(weights.size(), idGroups_.size()); ++group) {
        if (draw <= weights[group])
            return idGroups_[group];
        draw -= std::max(weights[group], 0);
    }
    return {};
}

int CellTypeMgr::getRandomRefreshId() const {
    return pickKind(refreshIds_);
}
