/*
 * Turns the ids of events, badges and levels into file names and looks these up among the loaded
 * sheets. The lookups load nothing, so the toload functions have to come first, and a frame stays
 * null until its sheet is in. Names with an id in them belong to an event's pack, while those
 * under img/events_map are the same for every event.
 */
#include "activity/map/ActivityRes.h"

#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "framework/helper/MultiLanguageManager.h"
#include "framework/helper/ResManager.h"

using namespace engine;

namespace {

constexpr const char* kMapSheets[] = {"badge", "picture", "lang_title"};
// The badge sheet stands in both lists, so unloadActBadge() also names a sheet that the map draws
// from.
constexpr const char* kCollectionSheets[] = {"badge", "lang_badge"};

std::string sheetPath(const char* kind, int activityId) {
    return format("activity/%s_%d.plist", kind, activityId);
}

SpriteFrame* letteredFrame(const char* kind, int activityId) {
    const std::string language = MultiLanguageManager::getInstance()->getCurLanguageString();
    // Event 7 with the kind "title" and the language string "en" gives "lan_event7_title_en.png".
    // There is no second try in another language.
    return frames().find(format("lan_event%d_%s_%s.png", activityId, kind, language.c_str()));
}

SpriteFrame* mapFrame(const char* name) {
    return frames().find(format("img/events_map/%s.png", name));
}

} // namespace

void GameRes::toloadActMap(int activityId) {
    if (activityId > 0)
        for (const char* kind : kMapSheets)
            ResManager::getInstance()->toloadPlist(sheetPath(kind, activityId));
}

void GameRes::toloadActBadge(int activityId) {
    if (activityId > 0)
        for (const char* kind : kCollectionSheets)
            ResManager::getInstance()->toloadPlist(sheetPath(kind, activityId));
}

void GameRes::unloadActBadge(int activityId) {
    if (activityId > 0)
        for (const char* kind : kCollectionSheets)
            ResManager::getInstance()->unloadPlistDelay(sheetPath(kind, activityId));
}

SpriteFrame* GameRes::map_title_frame(int activityId) {
    return letteredFrame("title", activityId);
}

SpriteFrame* GameRes::map_picture_frame(int activityId, int pictureId) {
    return frames().find(format("map_%d_%d.png", activityId, pictureId));
}

SpriteFrame* GameRes::map_badge_frame(int badgeId) {
    return frames().find(format("badge_%d.png", badgeId));
}

SpriteFrame* GameRes::map_large_badge_frame(int badgeId) {
    return frames().find(format("badge_large_%d.png", badgeId));
}

// A badge goes before a reward, and an id below 1 means no badge. Badge 4 on level 12 shows
// badge_4.png once the current level is 13, and a socket until then. A reward box has just two
// looks, so it is closed both as the current level and as a later one.
SpriteFrame* GameRes::map_level_frame(int badgeId, bool isReward, int level, int currentLevel) {
    const bool passed = level < currentLevel;
    const bool current = level == currentLevel;
    if (badgeId > 0 && passed) {
        SpriteFrame* badge = map_badge_frame(badgeId);
        return badge ? badge : mapFrame("badge_plain");
    }
    if (badgeId > 0)
        return mapFrame(current ? "level_sz_now" : "level_sz_new");
    if (isReward)
        return mapFrame(passed ? "level_box_open" : "level_box_close");
    return mapFrame(passed ? "level_point_finish" : current ? "level_point_now" : "level_point_new");
}

SpriteFrame* GameRes::collection_title_frame(int activityId) {
    return letteredFrame("badge", activityId);
}

SpriteFrame* GameRes::collection_time_frame(int activityId) {
    return frames().find(format("badge_time_%d.png", activityId));
}
