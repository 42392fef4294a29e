// Makes the built-in level sets. For each brief, designs are tried in the real game, each asking for a little
// more or less than the last, and the one is kept that a casual player wins about as often as intended.
#include "Command.h"
#include "Workers.h"
#include "activity/ActivityConfigMgr.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "events/Designer.h"
#include "events/Trial.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace levels::events {

namespace {

constexpr int kSets = ActivityConfigMgr::kBuiltInSets;
// Apart from those with which the levels are proved.
constexpr std::uint32_t kFirstTuningSeed = 1000;
constexpr double kEffortStep = 0.04;
// Little enough for ice of a single layer.
constexpr double kMostLessonEffort = 0.18;

struct Design {
    double effort = 0;
    std::uint32_t seed = 0;
};

struct Tuning {
    int attempts;
    int games;
};

double intendedWinRate(const Brief& brief) {
    return 1 - 0.55 * brief.difficulty;
}

double intendedMoves(const Brief& brief) {
    return brief.isLesson ? 12 : 22 + 48 * brief.difficulty;
}

// Above 0 for a level that is too easy or too short, in units of what is good enough.
struct Slack {
    Slack(const Brief& brief, const Trial& trial)
        : wins((trial.winRate() - intendedWinRate(brief)) / 0.1),
          length(std::log(intendedMoves(brief) / trial.meanMoves()) / 0.3) {}

    double size() const { return std::hypot(wins, length); }

    double wins;
    double length;
};

std::string levelFileName(int set) {
    return engine::format("event_%d.bin", set);
}

std::string sequenceFileName(int set) {
    return engine::format("eventFixed_%d.txt", set);
}

Trial tryOut(drive::Driver& driver, const Level& level, int games) {
    engine::files().createFolder("activity");
    engine::files().write("activity/" + levelFileName(1), levelFileOf({level}));
    engine::files().write("activity/" + sequenceFileName(1), sequenceFileOf({level}));
    return Trial::play(driver, 1, level.info.level, kCasualBreadth, games, kFirstTuningSeed);
}

Design tune(drive::Driver& driver, const Brief& brief, std::uint32_t firstSeed, const Tuning& tuning) {
    Design design{brief.difficulty, firstSeed};
    Design best = design;
    double bestSlack = INFINITY;
    for (int attempt = 0; attempt < tuning.attempts && bestSlack > 1; ++attempt, ++design.seed) {
        const Trial trial = tryOut(driver, designLevel(brief, design.effort, design.seed), tuning.games);
        const Slack slack(brief, trial);
        if (trial.wins > 0 && slack.size() < bestSlack) {
            best = design;
            bestSlack = slack.size();
        }
        const double step = kEffortStep * std::clamp(slack.wins + slack.length, -4.0, 4.0);
        design.effort = std::clamp(design.effort + step, 0.0, brief.isLesson ? kMostLessonEffort : 1);
    }
    return best;
}

void writeFile(const std::filesystem::path& path, const auto& contents) {
    std::ofstream file(path, std::ios::binary);
    if (!file.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

// Those whose board is that of an earlier level.
std::vector<int> repeatsIn(const std::vector<Level>& levels) {
    std::vector<int> repeats;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const auto hasSameBoard = [&](const Level& other) {
            return other.info.layers == levels[index].info.layers;
        };
        if (std::any_of(levels.begin(), levels.begin() + index, hasSameBoard))
            repeats.push_back(index);
    }
    return repeats;
}

// Workers know nothing of one another's boards, so a level that repeats one is made again with other seeds.
std::vector<Level> makeLevels(const CommandLine& options, const std::vector<Brief>& briefs,
                              std::uint32_t seed) {
    const Tuning tuning{numberOption(options, "--attempts", 20),
                        std::max(numberOption(options, "--games", 30), 1)};
    std::vector<Level> levels(briefs.size());
    std::vector<int> open(briefs.size());
    std::iota(open.begin(), open.end(), 0);

    for (int round = 0; !open.empty(); ++round, open = repeatsIn(levels)) {
        const auto designs =
            collectFromWorkers(options, std::ssize(open), [&](drive::Driver& driver, int task) {
                return tune(driver, briefs[open[task]], ((seed * 100 + round) * 1000 + open[task]) * 100,
                            tuning);
            });
        for (std::size_t task = 0; task < open.size(); ++task)
            levels[open[task]] = designLevel(briefs[open[task]], designs[task].effort, designs[task].seed);
    }
    return levels;
}

int makeSets(const CommandLine& options) {
    const std::filesystem::path folder = options.value("--out").value_or("assets/levels/activity");
    const std::uint32_t seed = numberOption(options, "--seed", 1);
    std::vector<Brief> briefs;
    for (int set = 1; set <= kSets; ++set)
        std::ranges::copy(planSet(set, seed), std::back_inserter(briefs));
    const std::vector<Level> all = makeLevels(options, briefs, seed);

    std::filesystem::create_directories(folder);
    for (int set = 1; set <= kSets; ++set) {
        const std::vector levels(all.begin() + (set - 1) * kLevelsPerSet, all.begin() + set * kLevelsPerSet);
        writeFile(folder / levelFileName(set), levelFileOf(levels));
        writeFile(folder / sequenceFileName(set), sequenceFileOf(levels));
    }
    return 0;
}

const Command kMake{"events",
                    "makes the five event sets, tuning each level in --attempts of --games",
                    {"--out", "--seed", "--attempts", "--games"},
                    makeSets};

} // namespace

} // namespace levels::events
