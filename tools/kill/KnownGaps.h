// What the kill and close tests are known to find today, in one place, so that a tool reports it and ./check
// passes over it until the game mends it.
#pragma once

#include <string>

namespace killtest {

// A ruling of the judge (Judge.h), by its gap: "classic bomb".
bool isKnownRuling(const std::string& gap);

} // namespace killtest

namespace closetest {

// Not a moment: the run that closes once all of the action is over does not find what it promises.
inline constexpr double kWholeRun = -1;

// A close at this moment after that action (close/Actions.h).
bool isKnownGap(const std::string& action, double moment);

} // namespace closetest
