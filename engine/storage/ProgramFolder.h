// Where a desktop program finds what was built with it.
#pragma once

#include <string>

namespace engine {

// The folder of the running executable, ending in a slash.
std::string programFolder();
// The folder "assets" beside the executable, or what it is a link to.
std::string assetsOfProgram();

} // namespace engine
