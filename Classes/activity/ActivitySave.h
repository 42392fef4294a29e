// The state of an event level in play, field for field as its save file holds it.
#pragma once

#include "activity/ActivityConfigInfo.h"

#include <optional>

struct ActivitySave {
    static constexpr int kTraySlots = 3;
    static constexpr int kEmptySlot = -1;

    // Nothing for a file that is too short or holds what no game could have led to.
    static std::optional<ActivitySave> parse(engine::ByteView file);
    engine::Bytes bytes() const;

    std::int8_t activityId = 0;
    std::int8_t level = 0;
    ActivityKind kind = ActivityKind::Score;
    std::int32_t score = 0;
    std::array<std::int8_t, ActivityConfigInfo::kMostGoals> goalCodes{};
    std::array<std::int8_t, ActivityConfigInfo::kMostGoals> collected{};
    ActivityLayers layers;
    std::int8_t nextFixedPiece = 0;
    std::array<std::int8_t, kTraySlots> trayKinds{kEmptySlot, kEmptySlot, kEmptySlot};
    // The goal item that each piece carries, or 0.
    std::array<std::int8_t, kTraySlots> trayItems{};
};
