// Brings a game onto the screen without going through the menus. Each of these starts the application if it
// is not running, as a player who knows the tutorial, drops what was left of such a game, and seeds the
// game's chance; so a seed deals the same pieces whatever was played before.
#pragma once

#include <cstdint>
#include <string>

namespace drive {
class Driver;
}

namespace bot {

// Through the splash, unless it is running.
void launch(drive::Driver& driver);

void openClassic(drive::Driver& driver, std::uint32_t seed);
// A day of "db/DailyChallenge.txt" as DailyChallengeMgr has read it, such as "2024,3,5".
void openChallenge(drive::Driver& driver, const std::string& dayKey, std::uint32_t seed);
// A level of "activity/event_<set>.bin", which is read anew: a copy in the writable folder wins.
void openEventLevel(drive::Driver& driver, int set, int level, std::uint32_t seed);

} // namespace bot
