/*
 * Designs event levels by trial: a seed drives drafts until one passes the fitness test, and the
 * accepted one gets an opening of pieces. A draft starts from a pattern of blocks, then lays ice
 * obstacles and goals over it, and a shared set of claimed cells keeps these apart. The order of
 * the steps matters, because earlier ones take the cells first and the dice are shared throughout.
 * The finished levels are written out as joined records and as a text of piece numbers.
 */
#include "events/Designer.h"

#include "Dice.h"
#include "events/Opening.h"
#include "events/Pattern.h"
#include "game/pieces/BlockCode.h"

#include <algorithm>
#include <cmath>

namespace levels::events {

namespace {

enum Category { kUnderItem = 0, kBlock = 1, kLock = 2 };

constexpr int kTray = 3;
constexpr int kFullestLine = 8;

// Linear between the two ends and rounded: scaled(8, 60, 0.5) is 8 + 26 = 34. Effort is not
// clamped here, so a value outside 0 to 1 leaves the range.
int scaled(int least, int most, double effort) {
    return least + static_cast<int>(std::lround((most - least) * effort));
}

int sizeOf(const Cells& cells) {
    return static_cast<int>(cells.count());
}

void paint(ActivityLayers::Layer& layer, const Cells& cells, int value) {
    for (std::size_t cell = 0; cell < layer.size(); ++cell)
        if (cells[cell])
            layer[cell] = static_cast<std::int8_t>(value);
}

// The bottom left cells of the squares of that side which cover `cells`.
std::vector<int> anchorsOf(Cells cells, int side) {
    // Greedy: the first cell still left becomes an anchor and its square is struck from the local
    // copy. With side 1 this simply lists the cells.
    std::vector<int> anchors;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        if (cells[cell]) {
            anchors.push_back(cell);
            cells &= ~rectangle(cell / kSide, cell % kSide, side, side);
        }
    }
    return anchors;
}

// The dice are rolled only when the tests before them leave the choice open, so reordering a
// condition changes what a seed produces.
Pattern choosePattern(const Brief& brief, double effort, Dice& dice) {
    if (brief.isLesson || (effort < 0.4 && dice.oneIn(6)))
        return Pattern::walls(dice);
    // Crates would cut a picture to pieces.
    if (std::ranges::count(brief.goals, Goal::Bottles) == 0 && dice.oneIn(3))
        return Pattern::picture(dice);
    return Pattern::ornament(scaled(22, 42, effort), dice);
}

// One try at a board. No cell gets more than one special thing, so that each stays easy to read.
class Draft {
public:
    Draft(const Brief& brief, double effort, Dice& dice)
        : dice_(dice), pattern_(choosePattern(brief, effort, dice)), isLesson_(brief.isLesson) {
        info_.level = static_cast<std::int16_t>(brief.level);
        info_.kind = brief.goals.empty() ? ActivityKind::Score : ActivityKind::Collect;
        paint(info_.layers.blocks, pattern_.blocks, ActivityLayers::kPlainBlock);

        // Round hundreds, from 800 at no effort to 6000 at full effort.
        if (brief.goals.empty())
            info_.scoreGoal = static_cast<std::int16_t>(100 * scaled(8, 60, effort));
        // Ice as an obstacle is laid before the goals and its count is dropped, as the player is
        // not asked for it.
        if (std::ranges::count(brief.obstacles, Goal::Ice) > 0)
            freeze(effort * 0.7);

        // Goals advance side by side, so two do not take twice as long as one.
        const double share = effort / std::sqrt(std::max<double>(brief.goals.size(), 1));
        // Crates go first, while there are still unclaimed 2 by 2 squares, and they add to the
        // pattern that later goals choose from. The goals are recorded in this order too.
        std::vector<Goal> largestFirst = brief.goals;
        std::ranges::stable_partition(largestFirst, [](Goal goal) { return goal == Goal::Bottles; });
        for (const Goal goal : largestFirst)
            addGoal(goal, share);
    }

    const ActivityConfigInfo& info() const { return info_; }

    bool isFit() const {
        const auto isTooFull = [this](const Cells& line) {
            return sizeOf(line & pattern_.blocks) > kFullestLine;
        };
        // Too few items, too thin a pattern, a nearly full line, too many holes or no open 2 by 3
        // area each reject the draft.
        return !lacksItems_ && sizeOf(pattern_.blocks) >= 16 &&
               std::ranges::none_of(boardLines(), isTooFull) && pinholes() <= 2 && hasRoomForSlab();
    }

private:
    // The codes are computed from the enum values, so the order of the gems and bubbles in Goal
    // must match that of the codes. Whatever matches no test becomes crates.
    void addGoal(Goal goal, double effort) {
        if (isGem(goal))
            addGems(ActivityLayers::kFirstRidingItem + static_cast<int>(goal), effort);
        else if (isBubble(goal))
            addBubbles(1 + static_cast<int>(goal) - static_cast<int>(Goal::Bubbles), effort);
        else if (goal == Goal::Ice)
            ask(locktype::ice, kLock, freeze(effort));
        else if (goal == Goal::Letters)
            addMailBoxes(effort);
        else
            addCrates(effort);
    }

    // The three lists run in parallel, one entry in each per goal. The count must fit into 8 bits.
    void ask(int type, Category category, int count) {
        info_.goalTypes.push_back(static_cast<std::int8_t>(type));
        info_.goalCategories.push_back(category);
        info_.goalCounts.push_back(static_cast<std::int8_t>(count));
    }

    // About that many of the unclaimed cells in `room`, as squares of `side` whose images do not overlap.
    Cells claim(int count, const Cells& room, int side = 1) {
        std::vector<int> anchors = anchorsOf(room, 1);
        dice_.shuffle(anchors);

        Cells chosen;
        for (const int anchor : anchors) {
            const Cells square = rectangle(anchor / kSide, anchor % kSide, side, side);
            const Cells images = repeated(square, pattern_.symmetry);
            // Accepts a set of images only if the total ends no farther from the count than
            // before. With a count of 10 and 8 chosen, 4 more give 16 + 4 <= 20 and pass; with 9
            // chosen they do not.
            const bool bringsNearer = 2 * sizeOf(chosen) + sizeOf(images) <= 2 * count;
            // The size test drops squares cut off by the edge. The last test drops images that
            // partly overlap: two squares of side 2 sharing a column cover 6 cells but need 2
            // anchors, and 8 is not 6. Images that coincide fully pass.
            if (sizeOf(square) == side * side && (images & (claimed_ | ~room)).none() && bringsNearer &&
                std::ssize(anchorsOf(images, side)) * side * side == sizeOf(images)) {
                chosen |= images;
                claimed_ |= images;
            }
        }
        // Less than two thirds of the count spoils the draft for good: of 12 wanted, 8 will do and
        // 7 will not.
        lacksItems_ = lacksItems_ || 3 * sizeOf(chosen) < 2 * count;
        return chosen;
    }

    // What the board does not hold comes riding on the tray's pieces.
    void addGems(int code, double effort) {
        const Cells gems = claim(scaled(4, 10, effort), pattern_.blocks);
        paint(info_.layers.blocks, gems, code);
        // At effort 0.5 it seeks about 7 gems on the board and asks for 12 more than it placed.
        ask(code, kBlock, sizeOf(gems) + scaled(2, 22, effort));
    }

    // Returns the number of frozen blocks.
    int freeze(double effort) {
        int frozen = 0;
        const int thickest = scaled(1, 3, std::min(effort * 1.3, 1.0));
        const int count = scaled(6, 24, effort);
        // Each thickness claims cells of its own. At effort 0.5 the thickest is 2 and the count
        // 15, so the passes seek about 7 blocks each, first with one layer, then with two.
        for (int layers = 1; layers <= thickest; ++layers) {
            const Cells ice = claim(std::max(count / thickest, 4), pattern_.blocks);
            paint(info_.layers.locks, ice, layers);
            frozen += sizeOf(ice);
        }
        return frozen;
    }

    void addMailBoxes(double effort) {
        const int boxes = dice_.pick({2, 4});
        paint(info_.layers.blocks, claim(boxes, pattern_.blocks), ActivityLayers::kGivingBlock);
        // Two boxes ask for the plain amount and four for half as much again: 12 or 18 at effort
        // 0.5.
        ask(gridtype::mailBox, kBlock, scaled(4, 20, effort) * (boxes + 2) / 4);
    }

    // They replace blocks, or stand beside the pattern.
    void addCrates(double effort) {
        const Cells room = dice_.oneIn(2) ? pattern_.blocks : ~pattern_.blocks;
        const Cells crates = claim(4 * scaled(2, 6, effort), room, 2);
        // Crates in the open become part of the pattern, so the fitness test and the later goals
        // see them as blocks.
        pattern_.blocks |= crates;
        // Clears all four cells first, because only the anchor carries the crate's code.
        paint(info_.layers.blocks, crates, 0);
        for (const int anchor : anchorsOf(crates, 2))
            info_.layers.blocks[anchor] = ActivityLayers::kBigBlock;
        ask(gridtype::milkBox, kBlock, sizeOf(crates) / 4 * ActivityLayers::kBigBlockHitPoints);
    }

    // Over blocks they burst along the way; in the open they ask for lines that the pattern does not help
    // with.
    void addBubbles(int type, double effort) {
        const int count = scaled(8, 36, effort);
        const bool overBlocks = isLesson_ || dice_.oneIn(4);
        // Over blocks single cells are claimed, in the open squares of side 2. They go into the
        // layer underneath, so the blocks stay.
        const Cells bubbles = overBlocks ? claim(count, pattern_.blocks) : claim(count, ~pattern_.blocks, 2);
        paint(info_.layers.under, bubbles, type);
        ask(type, kUnderItem, sizeOf(bubbles));
    }

    // Free cells that only the single square can fill.
    int pinholes() const {
        int count = 0;
        for (int row = 0; row < kSide; ++row) {
            for (int col = 0; col < kSide; ++col) {
                const Cells cross = rectangle(row - 1, col, 3, 1) | rectangle(row, col - 1, 1, 3);
                // The cross is cut off at the edge, so the edge closes a hole as a block does. A
                // filled centre never matches, since it is missing from the left side.
                count += (cross & ~pattern_.blocks) == rectangle(row, col, 1, 1);
            }
        }
        return count;
    }

    bool hasRoomForSlab() const {
        for (int row = 0; row + 2 <= kSide; ++row)
            for (int col = 0; col + 3 <= kSide; ++col)
                if ((rectangle(row, col, 2, 3) & pattern_.blocks).none())
                    return true;
        return false;
    }

    // Shared with designLevel, so a rejected draft leaves the dice further on.
    Dice& dice_;
    Pattern pattern_;
    bool isLesson_;
    Cells claimed_;
    bool lacksItems_ = false;
    ActivityConfigInfo info_;
};

int openingLength(const Brief& brief) {
    return kTray * (brief.isLesson ? 3 : brief.difficulty < 0.5 ? 2 : 1);
}

} // namespace

// The dice are seeded once, outside the tries, so that a new try does not repeat the last. There
// is no limit on tries: a brief that no draft can satisfy would never return.
Level designLevel(const Brief& brief, double effort, std::uint32_t seed) {
    for (Dice dice(seed);;)
        if (const Draft draft(brief, effort, dice); draft.isFit())
            return {draft.info(), composeOpening(draft.info().layers, openingLength(brief), dice)};
}

engine::Bytes levelFileOf(const std::vector<Level>& levels) {
    engine::Bytes file;
    for (const Level& level : levels)
        std::ranges::copy(level.info.record(), std::back_inserter(file));
    return file;
}

// Levels are parted by semicolons, trays by bars and pieces by commas, as in
// "7|4,1,9|2,2,5;8|3,6,1". A level without an opening is just its number.
std::string sequenceFileOf(const std::vector<Level>& levels) {
    std::string file;
    for (const Level& level : levels) {
        file += (file.empty() ? "" : ";") + std::to_string(level.info.level);
        for (std::size_t piece = 0; piece < level.opening.numbers.size(); ++piece)
            file += (piece % kTray == 0 ? "|" : ",") + std::to_string(level.opening.numbers[piece]);
    }
    return file;
}

} // namespace levels::events
