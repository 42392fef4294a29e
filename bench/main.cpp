/*
 * Reads the options and then either runs one probe, whose bare number the parent process reads, or
 * takes the wanted measures and prints them as JSON. The object is printed in one go at the end,
 * so a measure that throws leaves no half of it behind. Failures go to standard error with exit
 * code 2.
 */
#include "Measures.h"
#include "common/CommandLine.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <functional>
#include <stdexcept>

using namespace bench;
using engine::format;

namespace {

constexpr const char* kUsage = R"(Usage: plankor-bench [OPTION]...
Measures the game's speed and memory, and prints one JSON object. docs/bench.md explains the figures.

  --only NAME   one of floor, drag, clear, jigsaw, screens, launch and memory
  --verbose     write the details to standard error
  --assets DIR  the packaged files (assets, beside the program)
  --help        this text
)";

void showDetailsOnly(engine::LogLevel, const std::string& line) {
    // Log lines without this prefix are dropped, the game's own among them.
    if (line.starts_with("bench: "))
        std::fprintf(stderr, "%s\n", line.c_str());
}

void measure(const CommandLine& options) {
    const std::string assets = options.assetsFolder();
    // Without --only, value_or hands back the name itself, so every measure is wanted. With
    // "drag", only that name matches.
    const auto wants = [&](const char* name) { return options.value("--only").value_or(name) == name; };
    std::string members;
    const auto add = [&](const char* key, double value) {
        // Four significant digits: 12.3456 becomes 12.35. The comma goes before each member but
        // the first.
        members += format("%s\"%s\": %.4g", members.empty() ? "" : ", ", key, value);
    };

    if (wants("floor"))
        add("floorMs", floorMs(assets));
    if (wants("drag")) {
        const DragFigures drag = dragFigures(assets);
        add("dragFrameRatio", drag.frameRatio);
        add("logicRatio", drag.logicRatio);
        add("dragDrawCalls", drag.drawCalls);
        add("dragAllocations", drag.allocations);
    }
    if (wants("clear"))
        add("clearFrameRatio", clearFrameRatio(assets));
    if (wants("jigsaw"))
        add("jigsawBuildRatio", jigsawBuildRatio(assets));
    if (wants("screens"))
        add("worstScreenRatio", worstScreenRatio(assets));
    if (wants("launch"))
        add("launchRatio", launchRatio(assets));
    if (wants("memory"))
        add("extraMemoryMiB", extraMemoryMiB(assets));
    // An unknown name matches none of the measures above and ends up here.
    if (members.empty())
        throw std::runtime_error("--only names no measure; try --help");
    std::printf("{%s}\n", members.c_str());
}

} // namespace

int main(int argc, char** argv) {
    try {
        // The first list holds plain switches, the second the options that take a value.
        const CommandLine options(argc, argv, {"--help", "--verbose"},
                                  {"--only", "--assets", "--probe", "--data"});
        if (options.has("--verbose"))
            engine::setLogSink(showDetailsOnly);
        if (options.has("--help"))
            std::fputs(kUsage, stdout);
        else if (const auto probe = options.value("--probe"))
            std::printf("%f\n",
                        runProbe(*probe, options.assetsFolder(), options.value("--data").value_or("")));
        else
            measure(options);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "plankor-bench: %s\n", failure.what());
        return 2;
    }
}
