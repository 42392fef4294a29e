/*
 * Reads the running game into a small copy and plays moves ahead on that copy. The reading gives
 * each cell its layers and the worth of hitting or emptying it; worth comes from open goals, so it
 * is zero throughout in a game played for score. A move fills the masks, strikes the full lines
 * and adds up what was hit. The live board stays untouched, but the pieces still point at the
 * tray's own cells, so a position must not outlive them.
 */
#include "bot/Position.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/pieces/MilkBoxGrid.h"
#include "game/tray/TouchBoard.h"

#include <bit>
#include <set>

namespace bot {

namespace {

// The largest number that the eight bits of Site::layers can hold.
constexpr int kForEver = 255;

bool isCollectLevel() {
    return GameData::getInstance()->getGameMode() == eGameMode::Events &&
           !ActivityGameData::getInstance()->isScore();
}

// The codes of the goals that are still open.
std::set<int> openGoals() {
    // Without a level there are no open goals, and the set stays empty.
    const auto* config = ActivityConfigMgr::getInstance();
    const ActivityConfigInfo* level = config->getActivityConfigInfo(config->getCurActivityLevel());
    std::set<int> goals;
    for (int goal = 0; level && goal < level->goalCount(); ++goal)
        if (ActivityGameData::getInstance()->getTargetCache(level->goalCode(goal)) < level->neededCount(goal))
            goals.insert(level->goalCode(goal));
    return goals;
}

// The order of the cases matters: a milk box and a mail box have their own rules, and other blocks
// count their locks. For a block with two locks, where both lock and block are wanted, a layer is
// worth (12 + 12 / 2) / 2 = 9, and emptying the cell brings another 12.
Position::Site readSite(const Grid* block, const Grid* under, const std::set<int>& goals) {
    const auto worthOf = [&](int code) { return goals.contains(code) ? Position::kItemWorth : 0; };
    int layers = 0;
    int layerWorth = 0;
    int worth = under ? worthOf(under->getGridType()) : 0;

    if (const auto* box = dynamic_cast<const MilkBoxGrid*>(block)) {
        // A line crosses two of its cells for one hit.
        layers = box->getCellTimes() - 1;
        layerWorth = worthOf(gridtype::milk) / 2;
        worth += layerWorth;
    } else if (block && block->getGridType() == gridtype::mailBox) {
        layers = kForEver;
        layerWorth = worthOf(gridtype::mail) + worth;
    } else if (block) {
        layers = block->getLockTimes();
        worth += worthOf(block->getGridType());
        // Thawing what is wanted is a step toward it.
        if (layers > 0)
            layerWorth = (worthOf(gridtype::lockBase + block->getLockType()) + worth / 2) / layers;
    }
    return {static_cast<std::uint8_t>(layers), static_cast<std::uint8_t>(layerWorth),
            static_cast<std::uint8_t>(worth)};
}

// Walls stand at both ends of the line, and every change between neighbouring bits is a side. The
// topmost wall also differs from the nothing above it, hence the minus one. An empty line gives 2,
// a full one 0, and a single block away from the rim 4.
int edgesOf(unsigned line) {
    const unsigned walled = line << 1 | 1 | 1 << (kBoardSide + 1);
    return std::popcount(walled ^ walled >> 1) - 1;
}

} // namespace

Position Position::current() {
    const GameBoard* board = GameLayerData::getIntance()->getGameBoard();
    const TouchBoard* tray = GameLayerData::getIntance()->getTouchBoard();
    const std::set<int> goals = isCollectLevel() ? openGoals() : std::set<int>{};

    Position position{.masks = board->masks(), .playsForScore = !isCollectLevel()};
    for (int row = 0; row < kBoardSide; ++row)
        for (int col = 0; col < kBoardSide; ++col)
            position.site(row, col) =
                readSite(board->getGrid(col, row), board->getUnderGrid(col, row), goals);
    // The tag is used as the slot, so it has to lie below kSlots. A hidden piece leaves its slot
    // null, and forEachMove skips it.
    for (const Cell* piece : tray->getNextCellsVec())
        if (piece->isVisible())
            position.pieces[piece->tag()] = {
                piece, goals.contains(piece->getEventsTargetId()) ? piece->getEventsTargetPos() : -1};
    return position;
}

// The slot must still hold a piece. It is emptied at once, so that later moves on this copy cannot
// place the piece again.
Position::Gain Position::apply(const Move& move) {
    const Piece piece = std::exchange(pieces[move.slot], {});
    masks = masks.with(*piece.cell, move.row, move.col);
    if (piece.wantedSquare >= 0) {
        const Pos& square = piece.cell->squares()[piece.wantedSquare];
        site(move.row + square.row, move.col + square.col).worth += kItemWorth;
    }

    // Full lines are judged on this snapshot. Were they judged on the masks being emptied,
    // clearing a row would break the columns that cross it. As the pass goes cell by cell, a cell
    // where two full lines cross is hit once.
    const BoardMasks placed = masks;
    Gain gain{.lines = placed.fullLineCount()};
    for (int row = 0; row < kBoardSide && gain.lines > 0; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            if (!placed.isRowFull(row) && !placed.isColFull(col))
                continue;
            Site& hit = site(row, col);
            // A block with one layer left pays layerWorth now and stays in the masks; the next
            // clear pays its worth and empties the cell.
            if (hit.layers > 0) {
                --hit.layers;
                gain.worth += hit.layerWorth;
            } else {
                gain.worth += std::exchange(hit, {}).worth;
                masks.empty(row, col);
            }
        }
    }
    return gain;
}

int Position::roughness() const {
    int edges = 0;
    for (int line = 0; line < kBoardSide; ++line)
        edges += edgesOf(masks.rowBits(line)) + edgesOf(masks.colBits(line));
    return edges;
}

} // namespace bot
