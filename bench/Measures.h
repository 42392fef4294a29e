// What plankor-bench measures; docs/bench.md has the definitions and the goals. A ratio is always over floor
// frames that were drawn in turn with the game's, so that a machine whose load changes slows both alike.
// Each of these writes its details to the debug log.
#pragma once

#include <string>

namespace bench {

using Assets = const std::string&;

double floorMs(Assets assets);

struct DragFigures {
    double frameRatio = 0;
    double logicRatio = 0;
    int drawCalls = 0;
    long allocations = 0;
};
DragFigures dragFigures(Assets assets);
double clearFrameRatio(Assets assets);
double jigsawBuildRatio(Assets assets);
double worstScreenRatio(Assets assets);

// These two need fresh processes: the program runs itself with --probe.
double launchRatio(Assets assets);
double extraMemoryMiB(Assets assets);
// What such a process does. It prints the result.
double runProbe(const std::string& name, Assets assets, const std::string& dataFolder);

} // namespace bench
