// Sends SIGKILL to its own process at a chosen moment. The kernel does the timing, so the game is not asked
// and knows nothing of it.
#pragma once

#include <string>

namespace killtest::assassin {

// From here on, counts every creation, write, renaming and removal of a file in the folder.
void watch(const std::string& folder);
int fileOperations();

// As the call that makes the count reach this number returns.
void strikeAtFileOperation(int number);
// Wherever the process then is.
void strikeAfter(long microseconds);

} // namespace killtest::assassin
