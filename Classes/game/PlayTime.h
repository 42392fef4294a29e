// How long a classic game took, for the analytics.
#pragma once

#include "myad/PlatformDelegate.h"

#include <algorithm>

// In whole minutes, up to an hour.
inline void sendDurationEvent(int seconds) {
    CPlatformDelegate::getInstance()->doEventFormat("duration_m_%d", std::clamp(seconds / 60, 0, 60));
}
