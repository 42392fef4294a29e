// The event that the remote configuration announces, and the levels that are special in every event.
#pragma once

#include <array>
#include <ctime>
#include <string>

struct _ActSpecialLevelInfo {
    enum class State {
        Unparsed = 0,
        NeedsPack = 1,
        Downloading = 2,
        // The download has ended, one way or the other; or there is no usable announcement.
        Settled = 3,
        Ready = 4,
    };

    struct SpecialLevel {
        int level;
        // The badge's number, the picture's number or the coins.
        int value;
    };

    static constexpr std::array<SpecialLevel, 5> kBadges{{{2, 1}, {12, 2}, {26, 3}, {42, 4}, {64, 5}}};
    static constexpr std::array<SpecialLevel, 7> kPictures{
        {{1, 1}, {11, 2}, {25, 3}, {39, 1}, {53, 2}, {63, 3}, {77, 1}}};
    static constexpr std::array<SpecialLevel, 7> kRewards{
        {{6, 100}, {18, 150}, {34, 200}, {48, 250}, {56, 300}, {72, 400}, {80, 500}}};

    bool isOpenAt(std::time_t time) const { return start <= time && time < end; }

    int eventId = 0;
    int activityId = 0;
    int levelSet = 0;
    int version = 1;
    // Above 1, a downloaded pack is played with one of the built-in level sets.
    int randomSets = 1;
    std::string rawText;
    std::time_t start = 0;
    std::time_t end = 0;
    State state = State::Unparsed;
};
