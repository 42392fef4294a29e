// The board that the pieces are to fill. It knows which piece lies on each cell, shows where a dragged one
// would land, places it and sends back those in its way. Any place whose cells are all targets is accepted.
// A place is the column and line of the bottom left corner of a piece; lines count from the top.
#pragma once

#include "engine/scene/Node.h"
#include "jigsaw/JigsawInfo.h"

#include <array>
#include <optional>
#include <set>

namespace engine {
class ClipNode;
}
class BatchNodeEx;
class JigsawCell;

class JigsawGameBoard : public engine::Node {
public:
    // For the current level, whose piece manager must be registered.
    bool init() override;
    void onExit() override;

    // Notes whether the piece can be dropped there, and which pieces it would cover.
    void checkClash(const JigsawCell* cell, GridPos place);
    // At the place that `checkClash` has just accepted.
    void placeCell(JigsawCell* cell, GridPos place);
    // Forgets that place, and hides the ghost.
    void clearTips();
    // The id that belongs on the first cell where another piece lies; 0 when there is none.
    int checkErrorCellId() const;
    // Whether the piece, placed there, would cover every empty cell and nothing else.
    bool wouldFill(const JigsawCell* cell, GridPos place) const;
    int getTargetCount() const { return targetCount_; }

    // The bottom left corner of a cell, on the board and on the screen.
    engine::Vec2 getCellNodePos(GridPos place) const;
    engine::Vec2 getCellWordPos(GridPos place) const;
    // From that corner to the middle of a piece placed there.
    engine::Vec2 middleOffset(const JigsawCell* cell) const;

    void doLightSweepAnim(float duration);

private:
    // The values of the grid that are not the id of a piece.
    static constexpr int kNoTarget = -2;
    static constexpr int kLocked = -1;
    static constexpr int kEmpty = 0;
    static constexpr int kSide = JigsawInfo::kMaxExtent;

    void initData();
    void initView();
    BatchNodeEx* createSquares() const;
    Node* createGridBackground();

    void onCellMoved(JigsawCell* cell);
    void onCellEnded(JigsawCell* cell);
    void takeOff(JigsawCell* cell);
    void updateBlockState(const JigsawCell* cell, GridPos place);
    void clearBlockState(int id);
    void updateLightTips(const JigsawCell* cell);

    // Whatever lies outside the grid is no target.
    int valueAt(GridPos pos) const;
    void setValue(GridPos pos, int value);

    JigsawInfo level_;
    std::array<std::int8_t, kSide * kSide> grid_{};
    int pitch_ = 0;
    int targetCount_ = 0;

    // Of the dragged piece
    std::set<int> clashes_;
    bool overBoard_ = false;
    std::optional<GridPos> dropPlace_;

    Node* pieceLayer_ = nullptr;
    Node* outlineLayer_ = nullptr;
    engine::ClipNode* sweepClip_ = nullptr;
    // Null on a picture level.
    BatchNodeEx* ghost_ = nullptr;
};
