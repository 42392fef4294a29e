#include "bot/Strategy.h"

#include "game/board/GameBoard.h"

#include <bit>
#include <limits>
#include <vector>

namespace bot {

namespace {

// The planner's tastes, in sides of roughness.
constexpr float kPerBlock = -0.9f;
constexpr float kPerHole = -4;
constexpr float kRoomForSquare = 12;
constexpr float kRoomForBar = 4;
constexpr float kPerPoint = 0.008f;
constexpr float kPerWorth = 1.1f;
// Of an item's worth, for its line being nearly full.
constexpr float kPromise = 0.6f;

struct Plan {
    Position position;
    Move first;
    // What its moves have brought in, and that together with the position that they leave.
    float earned = 0;
    float value = 0;
};

unsigned freeCells(unsigned line) {
    return ~line & BoardMasks::kFullLine;
}

bool hasRun(unsigned cells, int length) {
    while (--length > 0)
        cells &= cells >> 1;
    return cells != 0;
}

float roomValue(const BoardMasks& masks) {
    const auto freeInRow = [&](int row) { return isOnBoard(row, 0) ? freeCells(masks.rowBits(row)) : 0; };
    int blocks = 0;
    int holes = 0;
    bool square = false, flatBar = false, uprightBar = false;
    for (int line = 0; line < kBoardSide; ++line) {
        const unsigned here = freeInRow(line), below = freeInRow(line - 1), above = freeInRow(line + 1);
        blocks += kBoardSide - std::popcount(here);
        holes += std::popcount(here & ~(here << 1 | here >> 1 | below | above));
        square = square || hasRun(here & below & above, 3);
        flatBar = flatBar || hasRun(here, Cell::kMaxSide);
        uprightBar = uprightBar || hasRun(freeCells(masks.colBits(line)), Cell::kMaxSide);
    }
    return kPerBlock * blocks + kPerHole * holes + kRoomForSquare * square +
           kRoomForBar * (flatBar + uprightBar);
}

// What is still to be collected counts for more as the fuller of its two lines fills.
float goalPromise(const Position& position) {
    std::array<int, kBoardSide> inRow, inCol;
    for (int line = 0; line < kBoardSide; ++line) {
        inRow[line] = std::popcount(position.masks.rowBits(line));
        inCol[line] = std::popcount(position.masks.colBits(line));
    }
    int promise = 0;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            const Position::Site& site = position.site(row, col);
            const int fullest = std::max(inRow[row], inCol[col]);
            promise += (site.layers > 0 ? site.layerWorth : site.worth) * fullest * fullest;
        }
    }
    return kPromise * kPerWorth * promise / kBoardCells;
}

Plan extended(Plan plan, const Move& move) {
    const Position::Gain gain = plan.position.apply(move);
    const Position& position = plan.position;
    plan.earned +=
        position.playsForScore ? kPerPoint * GameBoard::pointsForLines(gain.lines) : kPerWorth * gain.worth;
    plan.value = plan.earned + roomValue(position.masks) - position.roughness();
    if (!position.playsForScore)
        plan.value += goalPromise(position);
    return plan;
}

// Keeps `best` sorted and no longer than `breadth`. The same pieces laid in another order have the same
// value, and would only crowd out other ideas.
void consider(std::vector<Plan>& best, const Plan& plan, std::size_t breadth) {
    const auto place = std::ranges::lower_bound(best, plan.value, std::greater(), &Plan::value);
    if (place == best.end() ? best.size() == breadth : place->value == plan.value)
        return;
    best.insert(place, plan);
    if (best.size() > breadth)
        best.pop_back();
}

std::optional<Move> planTray(const Position& start, std::size_t breadth) {
    std::optional<Move> choice;
    std::vector<Plan> plans{{start}};
    while (!plans.empty()) {
        std::vector<Plan> longer;
        for (Plan& plan : plans) {
            plan.position.forEachMove([&](const Move& move) {
                if (!choice)
                    plan.first = move;
                consider(longer, extended(plan, move), breadth);
            });
        }
        // A plan that places one more piece beats every shorter one.
        if (!longer.empty())
            choice = longer.front().first;
        plans = std::move(longer);
    }
    return choice;
}

} // namespace

Strategy greedy() {
    return [](const Position& position) {
        std::optional<Move> choice;
        std::pair<int, int> best{-1, 0};
        position.forEachMove([&](const Move& move) {
            Position next = position;
            const int lines = next.apply(move).lines;
            if (const std::pair value{lines, -next.roughness()}; value > best) {
                best = value;
                choice = move;
            }
        });
        return choice;
    };
}

Strategy planner(int breadth) {
    return [=](const Position& position) { return planTray(position, std::max(breadth, 1)); };
}

} // namespace bot
