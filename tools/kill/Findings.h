// The state of a run, as lines of text that can be compared with those of another.
#pragma once

#include <string>

namespace killtest {

// A digest of every file in the writable folder, but for those that a write had not finished with.
std::string filesFound();

struct Progress;

// What the player has and has reached, as the running game knows it; and as the line that notes it.
Progress progressNow();
std::string progressFound();

// How the game on the screen has ended, with its mode: "won challenge", "lost classic", "solved jigsaw" and
// so on; empty while it is played, and off the game screens.
std::string resultFound();

// Board, tray and score of the game on the screen, or one of these.
std::string gameFound();
// None is in play, or none that would be worth saving.
inline constexpr char kNoGame[] = "no game";
// A move or a power is under way.
inline constexpr char kInMotion[] = "in motion";

} // namespace killtest
