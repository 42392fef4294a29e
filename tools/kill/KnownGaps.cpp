#include "KnownGaps.h"

#include <algorithm>
#include <vector>

// Empty these lists as the game mends what they name; `plankor-close` says so of a close that holds again.
namespace {

// clang-format off
const std::vector<std::string> kRulings{
    "classic refresh", "classic bomb",
    "challenge refresh", "challenge bomb", "challenge win",
    "event refresh", "event bomb",
    "jigsaw solve",
};

// By action, the moments at which a close costs the player; none for every moment, and kWholeRun for the run that
// closes after all of it.
const std::vector<std::pair<std::string, std::vector<double>>> kCloses{
    {"classic result",                  {0.05, 0.1, 0.3, 0.5, 0.6, 1, 2, 3.5}},
    {"classic revive for a video",      {0, 0.05, 0.1, 0.3, 0.5}},
    {"classic refresh",                 {0, 0.05, 0.1, 0.3, 0.5}},
    {"classic bomb",                    {0, 0.05, 0.1}},
    {"classic bomb held",               {0.05, 0.1, 0.3, 0.5, 0.6, 1, 2, 3.5, 4, 5, 10}},
    {"classic power for a video",       {0}},
    {"challenge refresh",               {0, 0.05, 0.1, 0.3, 0.5}},
    {"challenge bomb",                  {0, 0.05, 0.1}},
    {"challenge day won",               {0.05, 0.1, 0.3, 0.5, 0.6, 1, 2, 3.5, 4}},
    {"event refresh",                   {0, 0.05, 0.1, 0.3, 0.5}},
    {"event bomb",                      {0, 0.05, 0.1}},
    {"jigsaw level solved",             {0.1, 0.3, 0.5, 0.6}},
    {"jigsaw level solved before an advert", {0.1, 0.3, 0.5, 0.6, 1, 2, 3.5, 4, 5, 10, closetest::kWholeRun}},
    {"shop video offer",                {0, 0.05, 0.1, 0.3, 0.5}},
    {"shop video offer reported twice", {0, 0.05, 0.1, 0.3}},
    {"wheel video spin",                {0}},
    {"coin gift",                       {0}},
};
// clang-format on

} // namespace

bool killtest::isKnownRuling(const std::string& gap) {
    return std::ranges::count(kRulings, gap) > 0;
}

bool closetest::isKnownGap(const std::string& action, double moment) {
    return std::ranges::any_of(kCloses, [&](const auto& gap) {
        return gap.first == action && (gap.second.empty() || std::ranges::count(gap.second, moment) > 0);
    });
}
