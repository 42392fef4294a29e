// plankor-kill: kills the game at random moments of play, and checks what each restart finds.
// See docs/testing.md.
#include "PackTrial.h"
#include "Trial.h"
#include "common/CommandLine.h"
#include "engine/core/Log.h"
#include "framework/helper/TextUtils.h"

#include <cstdio>
#include <map>

using namespace killtest;

namespace {

constexpr char kUsage[] =
    R"(plankor-kill [--kills N] [--mode NAME] [--seed N] [--after MOMENT [--within S]] [--assets DIR]
  --kills N      in each mode; 250 by default
  --mode NAME    only classic, challenge, event, jigsaw or pack (a download of an event pack)
  --seed N       of the first game; 1 by default
  --after MOMENT kills only in the S seconds (1 by default) after a moment that the script passes:
                 decline (classic: the revive is declined), solve (jigsaw: the last piece
                 of the first level is dropped), next (jigsaw: on to the second level)
)";

// Each trial, with its own seed, lasts this many kills. The default 250 kills from seed 1 thus go
// through ten trials, with seeds 1 to 10.
constexpr int kKillsPerGame = 25;

// The fallback serves only when the option is absent; a value that does not parse throws instead
// of being replaced.
int numberOption(const CommandLine& options, const std::string& name, int fallback) {
    const std::optional<int> number = options.has(name) ? parseInt(*options.value(name)) : fallback;
    if (!number)
        throw std::runtime_error(name + " needs a number");
    return *number;
}

// Returns the number of faults.
int tryMode(const Script& script, const CommandLine& options) {
    const int kills = numberOption(options, "--kills", 250);
    // One below the seed asked for, because it is raised before each trial is made: --seed 1
    // starts at 0 and the first trial gets 1.
    int seed = numberOption(options, "--seed", 1) - 1;
    std::optional<Aim> aim;
    // Without --after the aim stays empty and --within is not even read.
    if (const std::optional<std::string> moment = options.value("--after"))
        aim = Aim{*moment, static_cast<double>(numberOption(options, "--within", 1))};
    int faults = 0, whileSaving = 0, gamesCompared = 0;
    std::optional<Trial> trial;
    for (int kill = 0; kill < kills; ++kill) {
        if (kill % kKillsPerGame == 0) {
            // emplace destroys the previous trial before it constructs the next, so two trials
            // never exist at once.
            trial.emplace(script, ++seed, options.assetsFolder(), aim);
            // Rulings are read once for each trial, before its first kill, and count as faults
            // beside those of the kills. The total can therefore exceed the number of kills.
            for (const Ruling& ruling : trial->rulings()) {
                ++faults;
                std::printf("%s, seed %d, frame %d: %s\n", script.mode, seed, ruling.frame,
                            ruling.detail.c_str());
            }
        }
        const Trial::Verdict verdict = trial->killOnce();
        // Both flags are added as 0 or 1, which makes these sums counts of kills.
        whileSaving += verdict.diedWhileSaving;
        gamesCompared += verdict.comparedGame;
        if (!verdict.fault.empty()) {
            ++faults;
            std::printf("%s, seed %d, %s\n", script.mode, seed, verdict.fault.c_str());
        }
    }
    std::printf("%s: %d kills, %d of them in the middle of saving; %d games resumed; %d faults\n",
                script.mode, kills, whileSaving, gamesCompared, faults);
    return faults;
}

// Unlike tryMode, this keeps one trial and one seed for all the kills, so each kill works on what
// the earlier ones left in that trial.
int tryPacks(const CommandLine& options) {
    const int kills = numberOption(options, "--kills", 250);
    const int seed = numberOption(options, "--seed", 1);
    PackTrial trial(seed, options.assetsFolder());
    std::map<std::string, int> stages;
    int faults = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const PackTrial::Verdict verdict = trial.killOnce();
        // A stage enters the map at its first kill, so the summary names only stages that were
        // hit, in alphabetical order.
        ++stages[verdict.stage];
        if (!verdict.fault.empty()) {
            ++faults;
            std::printf("pack, seed %d, %s\n", seed, verdict.fault.c_str());
        }
    }
    std::string counts;
    for (const auto& [stage, count] : stages)
        counts += engine::format("%s%d in the %s", counts.empty() ? "" : ", ", count, stage.c_str());
    std::printf("pack: %d kills (%s); %d faults\n", kills, counts.c_str(), faults);
    return faults;
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine options(argc, argv, {"--help"},
                              {"--kills", "--mode", "--seed", "--after", "--within", "--assets"});
    if (options.has("--help"))
        return std::fputs(kUsage, stdout) < 0;

    int modes = 0, faults = 0;
    for (const Script& script : scripts()) {
        // With no --mode the script's name is compared with itself, so every script runs. value_or
        // yields a std::string, which makes this a comparison of text and not of pointers.
        if (options.value("--mode").value_or(script.mode) == script.mode) {
            ++modes;
            faults += tryMode(script, options);
        }
    }
    // Packs are not among the scripts and need a test of their own, with the same default that
    // matches itself.
    if (options.value("--mode").value_or("pack") == "pack") {
        ++modes;
        faults += tryPacks(options);
    }
    // A mistyped mode matches nothing above, and would otherwise end as a run without faults.
    if (modes == 0)
        throw std::runtime_error("there is no such mode");
    return faults > 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "plankor-kill: %s\n", failure.what());
    return 1;
}
