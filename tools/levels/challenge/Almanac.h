// Gives every day of the challenge its board and target. Each weekday has its kind of board, and the targets
// rise along a row of the calendar, from Sunday to Saturday. The same seed gives the same days.
#pragma once

#include "challenge/ChallengeDate.h"
#include "challenge/ChallengeInfo.h"

#include <cstdint>

namespace levels::challenge {

// The seed of the committed table.
inline constexpr int kPackagedSeed = 2022;

// Both in calendar order.
std::vector<ChallengeDate> allDates();
std::vector<ChallengeInfo> composeDays(std::uint32_t seed);
// The text of db/DailyChallenge.txt.
std::string tableOf(const std::vector<ChallengeInfo>& days);

} // namespace levels::challenge
