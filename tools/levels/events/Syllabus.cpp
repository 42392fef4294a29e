/*
 * Plans a set level by level, from the table of debuts and a die seeded for that set. A level is a
 * lesson, the practice after it, a score level or a mixture, tested in that order. Its difficulty
 * comes from its number alone, except that a lesson has none. Mixtures draw only on goals that
 * have made their debut, and lean toward the set's favourite.
 */
#include "events/Syllabus.h"

#include "Dice.h"
#include "activity/ActSpecialLevelInfo.h"

#include <algorithm>
#include <set>

namespace levels::events {

namespace {

struct Debut {
    int level;
    Goal goal;
    // A new colour of a known thing needs no lesson.
    bool hasLesson;
};

// Each lesson follows a crest, when the player has just been paid.
constexpr Debut kDebuts[] = {
    {3, Goal::Ruby, true},      {5, Goal::Sapphire, false}, {7, Goal::Ice, true},
    {10, Goal::Emerald, false}, {13, Goal::Letters, true},  {19, Goal::Bottles, true},
    {27, Goal::Bubbles, true},  {36, Goal::Fish, false},    {50, Goal::Shells, false}};
// What each set has more of than the others.
constexpr Goal kFavourites[] = {Goal::Ruby, Goal::Bubbles, Goal::Bottles, Goal::Ice, Goal::Letters};

// Below this level a mixture aims at two goals.
constexpr int kFirstWithThreeGoals = 22;
// The least distance; a die adds up to 2, and debuts and practice can put a score level off
// further.
constexpr int kLevelsBetweenScoreLevels = 5;

// Half of the difficulty rises evenly through the set; the rest is a wave that starts from 0 after
// each crest and grows with the square. The last level, if a crest, gets 0.5 + 0.08 + 0.42 = 1.
double difficultyOf(int level) {
    // The 0 stands for a crest before level 1, so that the first wave has a trough as well.
    std::set<int> crests{0};
    for (const auto& badge : _ActSpecialLevelInfo::kBadges)
        crests.insert(badge.level);
    for (const auto& reward : _ActSpecialLevelInfo::kRewards)
        crests.insert(reward.level);
    const auto crest = crests.lower_bound(level);
    const int trough = *std::prev(crest) + 1;

    const double tide = (level - 1.0) / (kLevelsPerSet - 1);
    // Needs a crest at or after `level`, and no two crests next to each other, or trough and crest
    // would coincide. After crest 6, with the next at 10, levels 7 to 10 give 0, 1/3, 2/3 and 1.
    const double wave = static_cast<double>(level - trough) / (*crest - trough);
    return 0.5 * tide + wave * wave * (0.08 + 0.42 * std::min(tide * 1.6, 1.0));
}

const Debut* debutAt(int level) {
    const auto debut = std::ranges::find(kDebuts, level, &Debut::level);
    return debut == std::end(kDebuts) ? nullptr : debut;
}

// Counts a goal from its debut level on, that level included.
std::vector<Goal> knownAt(int level) {
    std::vector<Goal> known;
    for (const Debut& debut : kDebuts)
        if (debut.level <= level)
            known.push_back(debut.goal);
    return known;
}

int goalCountOf(const Brief& brief, Dice& dice) {
    if (brief.level < kFirstWithThreeGoals)
        return 2;
    return brief.difficulty > 0.5 ? dice.pick({2, 3, 3}) : dice.pick({1, 2, 2, 3});
}

// Two kinds of bubble on one board would be hard to tell apart.
bool goesWith(Goal goal, const std::vector<Goal>& goals) {
    return std::ranges::none_of(
        goals, [=](Goal other) { return other == goal || (isBubble(other) && isBubble(goal)); });
}

std::vector<Goal> mixGoals(const Brief& brief, Goal favourite, Dice& dice) {
    // Gems and bubbles come in three colours each, and would crowd out the rest.
    std::vector<Goal> hat;
    // A goal goes in several times to be drawn sooner: a gem once, ice twice, and the favourite
    // two times more. `goesWith` later passes over the copies.
    for (const Goal goal : knownAt(brief.level))
        hat.insert(hat.end(), (isGem(goal) || isBubble(goal) ? 1 : 2) + 2 * (goal == favourite), goal);
    dice.shuffle(hat);

    std::vector<Goal> goals;
    // A newcomer goes in before the draw, so it is sure of its place.
    if (const Debut* debut = debutAt(brief.level))
        goals.push_back(debut->goal);
    // An upper limit; early on there may be fewer goals that go together.
    const int count = goalCountOf(brief, dice);
    for (const Goal goal : hat)
        if (std::ssize(goals) < count && goesWith(goal, goals))
            goals.push_back(goal);
    // Sorted so that `planSet` can compare two mixtures whatever order they were drawn in.
    std::ranges::sort(goals);
    return goals;
}

std::vector<Goal> obstaclesOf(int level, Dice& dice) {
    std::vector<Goal> known = knownAt(level);
    std::erase_if(known, [](Goal goal) { return goal != Goal::Ice; });
    return dice.oneIn(3) ? std::vector<Goal>{} : known;
}

} // namespace

std::vector<Brief> planSet(int set, std::uint32_t seed) {
    // Leaves room for 15 sets before the dice of one seed meet those of the next.
    Dice dice(seed * 16 + set);
    const Goal favourite = kFavourites[(set - 1) % std::size(kFavourites)];
    std::vector<Brief> briefs;
    int lastScoreLevel = 0;

    for (int level = 1; level <= kLevelsPerSet; ++level) {
        Brief brief{.level = level, .difficulty = difficultyOf(level)};
        const Debut* debut = debutAt(level);
        const Debut* before = debutAt(level - 1);
        const bool scoreIsDue = level - lastScoreLevel >= kLevelsBetweenScoreLevels + dice.between(0, 2);

        if (debut && debut->hasLesson) {
            brief.goals = {debut->goal};
            brief.isLesson = true;
            brief.difficulty = 0;
        } else if (before && before->hasLesson) {
            // Practice asks for the new goal alone, but at the level's own difficulty.
            brief.goals = {before->goal};
        } else if (knownAt(level).empty() || (scoreIsDue && !debut && level < kLevelsPerSet)) {
            // Levels before the first debut come here too, as there is nothing to ask for yet.
            brief.obstacles = obstaclesOf(level, dice);
            brief.isLesson = level == 1;
            lastScoreLevel = level;
        } else {
            // Early on there may be too few goals for a new mixture.
            for (int draw = 0; draw < 8 && (draw == 0 || brief.goals == briefs.back().goals); ++draw)
                brief.goals = mixGoals(brief, favourite, dice);
        }
        briefs.push_back(brief);
    }
    return briefs;
}

} // namespace levels::events
