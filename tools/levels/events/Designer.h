// Turns a brief into a level: a pattern, the goals' items laid on it in its symmetry, and an opening. Every
// goal can be met from what is on the board or what the tray brings; how likely that is, only playing tells.
#pragma once

#include "activity/ActivityConfigInfo.h"
#include "events/Syllabus.h"

namespace levels::events {

struct Level {
    ActivityConfigInfo info;
    fixedCellInfo opening;
};

// `effort`, from 0 to 1, is how crowded the board is and how much is asked.
Level designLevel(const Brief& brief, double effort, std::uint32_t seed);

// The contents of a set's two files.
engine::Bytes levelFileOf(const std::vector<Level>& levels);
std::string sequenceFileOf(const std::vector<Level>& levels);

} // namespace levels::events
