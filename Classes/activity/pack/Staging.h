// Puts the files of an archive into a folder all together or not at all. They are unpacked into a hidden
// folder inside it first, on the same disk wherever a link for the folder leads, and that one is renamed once
// every entry is whole; only then are the files moved in. So a run that is cut short leaves the folder as it
// was, with a half unpack in it that the next start throws away, or with a whole one that the next start
// finishes moving in.
#pragma once

#include "activity/pack/Unzip.h"

#include <string>

namespace staging {

// `folder` is absolute and ends in a slash. Returns an unzip code; on any failure the folder is untouched,
// unless the files could not all be moved in, which the next `sweep` retries.
int install(const std::string& zipPath, const std::string& folder, const unzip::Limits& limits,
            std::stop_token stop);

// At start-up, before anything reads the folder.
void sweep(const std::string& folder);

} // namespace staging
