// The fixture for the event stores: small level sets, and launches with a given announcement.
#pragma once

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "support/StoreTest.h"

class ActivityTest : public StoreTest {
protected:
    static ActivityConfigMgr& schedule() { return *ActivityConfigMgr::getInstance(); }
    static ActivityGameData& game() { return *ActivityGameData::getInstance(); }

    static std::string recordOf(const ActivityConfigInfo& level) {
        const engine::Bytes record = level.record();
        return {record.begin(), record.end()};
    }
    void writeSet(int set, const std::string& records) const {
        packaged.write(engine::format("activity/event_%d.bin", set), records);
    }

    // `event` is "id-version-randomSets", and it runs through March 2024 unless told otherwise.
    void launch(const std::string& event, const std::string& window = "240301-240401") {
        restart();
        javaPart.answer("getRemoteStringValue:event_online", event + "-" + window);
        schedule().init();
    }
};
