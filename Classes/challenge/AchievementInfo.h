// The cup of one month, which is also an achievement of game services.
#pragma once

#include <string>

struct AchievementInfo {
    // As game services know it, or were told.
    enum class LockedState { Unknown = -1, Unlocked = 0, Locked = 1 };

    std::string id;
    std::string name;
    std::string desc;
    // Game services' own; only carried.
    int firstNumber = 0;
    int secondNumber = 0;
    LockedState lockedState = LockedState::Unknown;
    // The player has the cup.
    bool unlocked = false;
    std::string month = "1970-01";
};
