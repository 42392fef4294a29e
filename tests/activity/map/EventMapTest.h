// A returning player in an event that runs through March 2024.
#pragma once

#include "activity/map/ActivityHomeCell.h"
#include "activity/map/ActivityHomeMap.h"
#include "app/GameData.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "support/GameTest.h"

class EventMapTest : public GameTest {
public:
    EventMapTest() {
        put("userCoin", 0);
        // No free spin comes before the announcement.
        put("LuckySpin_last_day", 99991231);
    }

    void announce(int event) {
        answer("getRemoteStringValue:event_online", engine::format("%d-1-1-240301-240401", event));
    }

    void startInEvent(int event, int level) {
        announce(event);
        put("activity_curr_info", engine::format("%d-%d-%d-1", event, event, event));
        put("activity_level_id", level);
        startAtHome();
    }

    void openMap(int event, int level) {
        startInEvent(event, level);
        openScreen(eSceneType::EventMap);
    }

    // As the result dialog does.
    void openMapAfterWinning(int event, int level) {
        startInEvent(event, level + 1);
        GameData::getInstance()->setEventsWinning(true);
        openScreen(eSceneType::EventMap);
    }

    // Throws when it is out of sight.
    const ActivityLevelItem& itemOf(int level) const {
        ActivityHomeCell* cell =
            find<ActivityHomeMap>()->shownLevelCell(ActivityHomeCell::indexOfLevel(level));
        const ActivityLevelItem* item = cell ? cell->getLevelItemWithLevel(level) : nullptr;
        if (!item)
            throw drive::Refusal("the map does not show level " + std::to_string(level));
        return *item;
    }

    // Its point, its number and whether the road to it is lit: "level_point_now 13 lit".
    std::string lookOf(int level) const {
        const ActivityLevelItem& item = itemOf(level);
        const std::string picture = item.point->pictureName();
        const std::size_t start = picture.rfind('/') + 1;
        return (item.point->isShown() ? picture.substr(start, picture.rfind('.') - start) : "hidden") +
               (item.label->isShown() ? " " + item.label->text() : "") + (item.path->isShown() ? " lit" : "");
    }
};
