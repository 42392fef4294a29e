// plankor-monkey: lets one monkey after another loose on the game, each in a process of its own, and tells
// where they have been and which seeds found a fault.

#include "common/CommandLine.h"
#include "common/ScratchFolder.h"
#include "drive/Driver.h"
#include "drive/Game.h"
#include "engine/core/Log.h"
#include "monkey/Monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

constexpr char kUsage[] =
    "plankor-monkey [--seed FIRST] [--seeds COUNT] [--frames EACH] [--jobs N] [--trace] [--shot FILE]\n";
// Far slower than any machine that is not stuck in a loop.
constexpr int kLeastFramesPerSecond = 50;

using Counts = std::map<std::string, long>;

// Text that is no number makes std::stoi throw, which ends in main() with the usage and exit code
// 2.
int number(const CommandLine& options, const std::string& name, int fallback) {
    return std::stoi(options.value(name).value_or(std::to_string(fallback)));
}

bool playSeed(const CommandLine& options, int seed, const std::string& countsFile) {
    const int frames = number(options, "--frames", 50'000);
    // SIGALRM kills a process that hangs, and the parent sees a status other than 0. The default
    // 50'000 frames get 60 + 1000 seconds.
    alarm(60 + frames / kLeastFramesPerSecond);
    const ScratchFolder scratch;
    // The folder is declared before the driver and so outlives it.
    drive::Driver driver(drive::theGame(), scratch.path("data"), options.assetsFolder());
    monkey::Monkey monkey(driver, seed);
    if (options.has("--trace"))
        monkey.diary().trace = [&](const std::string& line) {
            std::fprintf(stderr, "%6ld %s\n", monkey.frameCount(), line.c_str());
        };

    const std::string owner = monkey.inventOwner();
    bool passed = true;
    try {
        // Only a runtime_error counts as a fault of the seed here. Any other exception passes on
        // to main(), and the child then exits with 2.
        monkey.run(frames);
    } catch (const std::runtime_error& fault) {
        passed = false;
        std::fprintf(stderr, "seed %d (%s), frame %ld: %s\n", seed, owner.c_str(), monkey.frameCount(),
                     fault.what());
    }
    if (const auto shot = options.value("--shot"))
        driver.shot(*shot);

    std::ofstream file(countsFile);
    // Written after a fault too, and in the same "count name" form as the other lines, so that
    // addCounts() sums the frames like anything else.
    file << monkey.frameCount() << " frames\n";
    for (const auto& [what, count] : monkey.diary().counts)
        file << count << ' ' << what << '\n';
    return passed;
}

void addCounts(const std::string& countsFile, Counts& total) {
    std::ifstream file(countsFile);
    long count = 0;
    // A name may hold spaces, as it runs to the end of the line. A file that a killed child never
    // wrote fails the first read and adds nothing.
    for (std::string what; file >> count >> std::ws && std::getline(file, what);)
        total[what] += count;
}

int playSeeds(const CommandLine& options) {
    // The end is exclusive: --seed 5 --seeds 3 plays 5, 6 and 7.
    const int first = number(options, "--seed", 1), end = first + number(options, "--seeds", 1);
    // With no job allowed, the loop below would wait for a child that was never started.
    const int jobs = std::max(number(options, "--jobs", 3), 1);
    const ScratchFolder scratch;
    std::map<pid_t, int> running;
    std::string failed;
    Counts total;

    // Fills the free places first, then blocks until some child ends. It goes on after the last
    // seed has started, until the last child is collected.
    for (int next = first; next < end || !running.empty();) {
        if (next < end && std::ssize(running) < jobs) {
            const pid_t child = fork();
            if (child < 0)
                throw std::runtime_error("cannot start a process");
            // Not _exit, for the leak check.
            if (child == 0)
                std::exit(playSeed(options, next, scratch.path(std::to_string(next))) ? 0 : 1);
            running[child] = next++;
            continue;
        }
        int status = 0;
        // Children end in any order, so the pid tells the seed. Extracting it also frees the place
        // for the next one.
        const std::string seed = std::to_string(running.extract(wait(&status)).mapped());
        addCounts(scratch.path(seed), total);
        // Not 0 for an exit code of 1 or 2 and also for death by a signal, such as the alarm or a
        // crash.
        if (status != 0) {
            std::fprintf(stderr, "seed %s has failed\n", seed.c_str());
            failed += ' ' + seed;
        }
    }

    for (const auto& [what, count] : total)
        std::printf("%9ld %s\n", count, what.c_str());
    std::printf("%s%s\n", failed.empty() ? "no faults" : "faults in seeds", failed.c_str());
    return failed.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return playSeeds(CommandLine(argc, argv, {"--trace"},
                                     {"--seed", "--seeds", "--frames", "--jobs", "--shot", "--assets"}));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n%s", failure.what(), kUsage);
        return 2;
    }
}
