// Plays every packaged event level as a casual and as a careful player, and fails unless each was won.
#include "Command.h"
#include "Workers.h"
#include "activity/ActivityConfigMgr.h"
#include "events/Syllabus.h"
#include "events/Trial.h"

#include <algorithm>
#include <cstdio>

namespace levels::events {

namespace {

constexpr int kSets = ActivityConfigMgr::kBuiltInSets;

// Both players' results for one level. The proofs lie set after set, each set in order of level,
// and `printLevels` relies on that.
struct Proof {
    Trial casual;
    Trial careful;
};

// Prints one row of the table of spreads. `proofs` must not be empty, since the last index is its
// size less one.
void printSpread(const char* title, const std::vector<Proof>& proofs, double (*figure)(const Proof&)) {
    std::vector<double> values;
    std::ranges::transform(proofs, std::back_inserter(values), figure);
    std::ranges::sort(values);
    std::printf("%-16s", title);
    // Takes the value at the rank rounded down, without interpolating: of 400 values, the median
    // is the one at index 399 * 50 / 100 = 199.
    for (const int percent : {0, 10, 25, 50, 75, 90, 100})
        std::printf("%8.0f", values[(values.size() - 1) * percent / 100]);
    std::puts("");
}

void printLevels(const std::vector<Proof>& proofs) {
    std::puts("level   for each set: casual wins %, careful wins %, casual moves");
    for (int level = 1; level <= kLevelsPerSet; ++level) {
        std::printf("%5d", level);
        for (int set = 0; set < kSets; ++set) {
            const Proof& proof = proofs[set * kLevelsPerSet + level - 1];
            // A level that was never won shows `kMostMoves` as its moves, not 0.
            std::printf("   %4.0f%4.0f%4.0f", 100 * proof.casual.winRate(), 100 * proof.careful.winRate(),
                        proof.casual.meanMoves());
        }
        std::puts("");
    }
}

int proveSets(const CommandLine& options) {
    // At least one game, as the win rate divides by their number.
    const int games = std::max(numberOption(options, "--games", 20), 1);
    const auto proofs =
        collectFromWorkers(options, kSets * kLevelsPerSet, [=](drive::Driver& driver, int index) {
            // Tasks count from 0, sets and levels from 1: with 80 levels to a set, index 85 is
            // level 6 of set 2.
            const int set = index / kLevelsPerSet + 1;
            const int level = index % kLevelsPerSet + 1;
            // Both players start from seed 1, so they meet the same seeds and differ only in
            // breadth.
            return Proof{Trial::play(driver, set, level, kCasualBreadth, games, 1),
                         Trial::play(driver, set, level, kCarefulBreadth, games, 1)};
        });

    printLevels(proofs);
    // The headings end where the columns of `printSpread` do, a title of 16 characters and then 8
    // for each figure.
    std::puts("\n                   least     10%     25%  median     75%     90%    most");
    printSpread("casual wins %", proofs, [](const Proof& proof) { return 100 * proof.casual.winRate(); });
    printSpread("careful wins %", proofs, [](const Proof& proof) { return 100 * proof.careful.winRate(); });
    printSpread("casual moves", proofs, [](const Proof& proof) { return proof.casual.meanMoves(); });
    printSpread("careful moves", proofs, [](const Proof& proof) { return proof.careful.meanMoves(); });

    // Only the careful player decides the result; a level that the casual one never wins is merely
    // printed.
    const auto unwon =
        std::ranges::count_if(proofs, [](const Proof& proof) { return proof.careful.wins == 0; });
    std::printf("%td of %zu levels were never won by the careful player\n", unwon, proofs.size());
    return unwon == 0 ? 0 : 1;
}

const Command kProve{"prove-events",
                     "plays each event level --games times, and fails unless all were won",
                     {"--games"},
                     proveSets};

} // namespace

} // namespace levels::events
