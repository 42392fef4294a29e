// Makes db/DailyChallenge.txt, and proves it by playing every day.
#include "Command.h"
#include "Workers.h"
#include "bot/Bot.h"
#include "bot/Games.h"
#include "challenge/Almanac.h"
#include "challenge/DailyChallengeMgr.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ranges>
#include <stdexcept>

namespace levels::challenge {

namespace {

// Indexed by ChallengeDate::weekday(), which counts from Sunday as 0.
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

constexpr int kHardestShown = 5;

// What the games of one day came to. Both figures are whole numbers; the mean number of moves is
// rounded down.
struct DayResult {
    ChallengeDate date;
    // In percent.
    int winRate = 0;
    int meanMoves = 0;
};

int writeTable(const CommandLine& options) {
    const std::string path = options.value("--out").value_or("assets/db/DailyChallenge.txt");
    const std::vector<ChallengeInfo> days = composeDays(numberOption(options, "--seed", kPackagedSeed));
    // The flush pushes the text out before the stream is tested, so that a failure while writing
    // is noticed too and not just one while opening.
    if (!(std::ofstream(path) << tableOf(days) << std::flush))
        throw std::runtime_error("cannot write " + path);
    std::printf("%zu days in %s\n", days.size(), path.c_str());
    return 0;
}

// Plays one day several times, each time from a fresh opening. `games` must be at least 1, as it
// divides. One win in 300 gives (100 + 299) / 300 = 1 percent; by the same rounding 299 wins show
// as 100.
DayResult playDay(drive::Driver& driver, ChallengeDate date, int games, const bot::Strategy& strategy) {
    const std::string key = DailyChallengeMgr::date_to_key(date.year, date.month, date.day);
    int wins = 0;
    int moves = 0;
    for (int game = 0; game < games; ++game) {
        // The seed depends on nothing but the date and the game's number, so a day plays alike
        // whichever worker gets it. The last two digits belong to the game, which keeps
        // neighbouring days apart for up to 100 games.
        bot::openChallenge(driver, key, (date.monthKey() * 100u + date.day) * 100u + game);
        const bot::Outcome outcome = bot::Bot(driver, strategy).playToEnd();
        wins += outcome.won();
        moves += outcome.moves;
    }
    // Rounded up, so that only a day never won has 0.
    return {date, (wins * 100 + games - 1) / games, moves / games};
}

// Takes its own copy, because it sorts. A weekday without results prints no row.
void printSpread(const char* title, std::vector<DayResult> days) {
    if (days.empty())
        return;
    std::ranges::sort(days, {}, &DayResult::winRate);
    std::printf("%-10s", title);
    // The position is rounded down: of ten sorted days, these are numbers 0, 0, 4, 8 and 9.
    for (const int percent : {0, 10, 50, 90, 100})
        std::printf("%7d%%", days[(days.size() - 1) * percent / 100].winRate);
    double rates = 0;
    double moves = 0;
    for (const DayResult& day : days) {
        rates += day.winRate;
        moves += day.meanMoves;
    }
    std::printf("%7.0f%%%8.0f\n", rates / days.size(), moves / days.size());
}

void printWinRates(const std::vector<DayResult>& days) {
    // The headings are spaced by hand to match the column widths in printSpread.
    std::puts("games won    least     10%  median     90%    most    mean   moves");
    for (int weekday = 0; weekday < std::ssize(kWeekdays); ++weekday) {
        std::vector<DayResult> those = days;
        std::erase_if(those, [=](const DayResult& day) { return day.date.weekday() != weekday; });
        printSpread(kWeekdays[weekday], those);
    }
    printSpread("all", days);
}

int proveTable(const CommandLine& options) {
    // Held to at least 1, as both this and the stride are divisors further down.
    const int games = std::max(numberOption(options, "--games", 10), 1);
    const int stride = std::max(numberOption(options, "--every", 1), 1);
    const int breadth = numberOption(options, "--breadth", 0);
    const std::vector<ChallengeDate> dates = allDates();
    // Rounded up, so that the tail of the calendar is sampled too: ten dates with a stride of 3
    // make four tasks, for dates 0, 3, 6 and 9.
    const int count = (static_cast<int>(dates.size()) + stride - 1) / stride;
    auto days = collectFromWorkers(options, count, [&](drive::Driver& driver, int task) {
        return playDay(driver, dates[task * stride], games,
                       breadth > 0 ? bot::planner(breadth) : bot::greedy());
    });

    printWinRates(days);
    // Stable, so days with equal rates keep the order in which they were collected.
    std::ranges::stable_sort(days, {}, &DayResult::winRate);
    std::printf("hardest:");
    for (const auto& [date, winRate, moves] : days | std::views::take(kHardestShown))
        std::printf(" %04d-%02d-%02d %d%%", date.year, date.month, date.day, winRate);
    const auto neverWon = std::ranges::count(days, 0, &DayResult::winRate);
    std::printf("\n%td of %zu days were never won\n", neverWon, days.size());
    // Becomes 1 when some day that was played had no win, and 0 otherwise.
    return neverWon > 0;
}

const Command kWrite{
    "challenge", "designs the boards of the daily challenge", {"--seed", "--out"}, writeTable};

// The option names are looked up again in proveTable, so a renamed one has to change in both
// places.
const Command kProve{"challenge-prove",
                     "plays the packaged days: greedily, or with the planner of a --breadth",
                     {"--games", "--breadth", "--every"},
                     proveTable};

} // namespace

} // namespace levels::challenge
