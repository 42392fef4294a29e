/*
 * Reads config/settings.json into one shared object, which callers see as const through
 * Settings::get.
 */
#include "framework/helper/Settings.h"

#include "engine/core/Instance.h"
#include "framework/helper/Json.h"

namespace {

// Expects a fresh object: the achievement ids are appended, so a second run on the same one would
// double the list.
void load(Settings& settings) {
    const Json json = Json::load("config/settings.json");
    settings.resourceServer = json["resourceServer"].asString();
    settings.caFile = json["caFile"].asString();
    settings.privacyUrl = json["privacyUrl"].asString();
    settings.termsUrl = json["termsUrl"].asString();
    settings.leaderboardId = json["leaderboardId"].asString();
    // A mistyped id keeps its place, or every later month would get its neighbour's.
    for (const Json& id : json["achievementIds"].elements())
        settings.achievementIds.push_back(id.asString());

    const Json tokens = json["attributionTokens"];
    settings.attributionTokens = {
        .playTime = tokens["playTime"].asString(),
        .secondChallenge = tokens["secondChallenge"].asString(),
        .fourthChallenge = tokens["fourthChallenge"].asString(),
        .thirdGame = tokens["thirdGame"].asString(),
        .fifthGame = tokens["fifthGame"].asString(),
    };
}

} // namespace

const Settings& Settings::get() {
    // The instance helper gets the loader so that it can fill the object on creation.
    return *engine::instance<Settings>(load);
}
