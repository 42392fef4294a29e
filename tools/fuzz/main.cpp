// plankor-fuzz: runs the fuzz targets on given inputs, without libFuzzer. See docs/testing.md.
#include "Rig.h"
#include "Target.h"
#include "common/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <cstdio>
#include <filesystem>

using namespace engine;

namespace {

constexpr char kUsage[] = R"(plankor-fuzz --list                     names the targets
plankor-fuzz [--target NAME]            runs every target, or that one, on its seeds, whole and cut short
plankor-fuzz --target NAME --input FILE runs it on what libFuzzer has found
plankor-fuzz --target NAME --seeds DIR  writes its seeds there
)";

// Runs each seed whole, then the first half of the first one: of 400 bytes, the first 200. A
// target must supply at least one seed, since front() needs it.
void runOnSeeds(fuzz::Rig& rig, const fuzz::Target& target) {
    std::printf("%s\n", target.name);
    // Flushed at once, so that the name is still seen if the target kills the process.
    std::fflush(stdout);
    const fuzz::Inputs seeds = target.seeds(rig);
    for (const std::string& seed : seeds) {
        fuzz::require(!seed.empty(), "the files that the seeds are made of exist");
        target.run(rig, seed);
    }
    target.run(rig, seeds.front().substr(0, seeds.front().size() / 2));
}

void writeSeeds(fuzz::Rig& rig, const fuzz::Target& target, const std::filesystem::path& folder) {
    int number = 0;
    // Numbering starts at seed-1, and a seed of the same number is replaced.
    for (const std::string& seed : target.seeds(rig))
        files().write(absolute(folder / format("seed-%d", ++number)).string(), seed);
}

void run(const CommandLine& options) {
    const std::optional<std::string> name = options.value("--target");
    for (const fuzz::Target& target : name ? std::vector{fuzz::targetCalled(*name)} : fuzz::allTargets()) {
        // Listing comes before the Rig is built, so it needs none of the game's assets.
        if (options.has("--list")) {
            std::puts(target.name);
            continue;
        }
        // Each target gets a Rig of its own, destroyed before the next one starts.
        fuzz::Rig rig(options.assetsFolder());
        // canonical() throws for a path that doesn't exist, so a mistyped name ends in an error
        // message. When both are given, --input wins over --seeds.
        if (const auto file = options.value("--input"))
            target.run(rig, files().readText(std::filesystem::canonical(*file).string()));
        else if (const auto folder = options.value("--seeds"))
            writeSeeds(rig, target, *folder);
        else
            runOnSeeds(rig, target);
    }
}

} // namespace

// Exceptions end in a message and exit code 1, while a failed require() aborts and never gets
// here.
int main(int argc, char** argv) try {
    const CommandLine options(argc, argv, {"--help", "--list"},
                              {"--target", "--input", "--seeds", "--assets"});
    if (options.has("--help"))
        std::fputs(kUsage, stdout);
    else
        run(options);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "plankor-fuzz: %s\n", failure.what());
    return 1;
}
