// What the exit status of a host program tells whoever started it, besides 0 for a run that went well.
#pragma once

namespace exitstatus {

// The options, the display or the folder would not do; standard error says why.
constexpr int kCannotStart = 2;
// Another copy of the game is running on the writable folder, which is left as it was.
constexpr int kFolderInUse = 3;

} // namespace exitstatus
