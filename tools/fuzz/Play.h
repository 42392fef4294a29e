// Going on from reading to using: what the targets do with a running game once their input is in place.
#pragma once

#include "app/GameData.h"
#include "app/SceneType.h"
#include "engine/core/Bytes.h"

namespace drive {
class Driver;
}

namespace fuzz {

// Without the loading view, which would take longer than all the rest.
void visit(drive::Driver& driver, eSceneType screen);
// Opens the game screen on whatever is saved, and makes a few moves.
void play(drive::Driver& driver, eGameMode mode);
// The same for a level of the event, from its save if that fits.
void playEventLevel(drive::Driver& driver, int level);

// In memory of exactly their size, so that reading past the end is noticed.
engine::Bytes bytesOf(const std::string& input);

} // namespace fuzz
