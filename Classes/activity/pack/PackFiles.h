// Where the pack of an event lives in the writable folder: the zip as it arrives, and the folder that it is
// unpacked into. These names are the downloader's alone, so what a run that was cut short left of them is
// swept at the next start without touching a file that anything else owns.
#pragma once

#include <string>

namespace packfiles {

inline constexpr char kFolder[] = "activity/";

std::string zipName(int eventId, int version);

// At start-up, before anything reads the folder: finishes or throws away an unpack, and removes the zips.
void sweepLeftovers();

} // namespace packfiles
