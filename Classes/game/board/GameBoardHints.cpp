// What the board shows before a move: the preview with its lit lines, the idle hint and the sweep of light.
#include "game/board/GameBoard.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Sprite.h"
#include "game/pieces/Grid.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kIdleBeforeSweep = 5;
// More than 83 minutes, so an event level hardly ever gets its first sweep.
constexpr float kIdleBeforeSweepInEvents = 5000;
constexpr float kPauseBetweenSweeps = 10;
constexpr float kSweepTime = 1.8f;
constexpr int kLightOpacity = 76;

// Draws a sibling of its clip node once more, which makes that sibling's shape the stencil.
class Silhouette : public Node {
public:
    // The model is held by a plain pointer and must outlive this node. Both it and the clip node
    // stand at (0, 0) in the board, which makes the stencil match the squares.
    explicit Silhouette(Node* model) : model_(model) {}

protected:
    void draw(Renderer& renderer, const DrawState& state) override { model_->visit(renderer, state); }

private:
    Node* model_;
};

} // namespace

void GameBoard::showCopy(Cell* copy, const Cell& piece, int row, int col) {
    // Rebuilds the squares only when the shape or its direction differs; moving the preview to
    // another cell just sets the position.
    if (copy->getType() != piece.getType() || copy->getRotateDirection() != piece.getRotateDirection())
        copy->initCell(piece.getType(), false, 0, piece.getRotateDirection());
    copy->setOpacity(Grid::kDimmedOpacity);
    // Reverses the sum in `updatePlaceCell`: the bottom left square of the copy lands on the
    // middle of the cell.
    copy->setPosition(getPositionByRowCol(row, col) - piece.origin());
    copy->setVisible(true);
}

void GameBoard::checkFillsLight() {
    if (dropCol_ == kNoDrop)
        return;
    // The masks as they would be after the drop. If nine cells of a row are full and the piece
    // fills the tenth, those nine squares light up; the piece's own cells still hold null and are
    // skipped.
    const BoardMasks placed = masks_.with(*shadowCell_, dropRow_, dropCol_);
    for (int row = 0; row < kBoardSide; ++row)
        for (int col = 0; col < kBoardSide; ++col)
            if (Grid* grid = grids_[row][col]; grid && (placed.isRowFull(row) || placed.isColFull(col)))
                fillLightGrids_.emplace_back(grid)->setIsHighLight(true);
}

// The list holds plain pointers, so it must not outlast the squares; `clearBoard` empties it
// before any line goes.
void GameBoard::dimFillsLight() {
    for (Grid* grid : fillLightGrids_)
        grid->setIsHighLight(false);
    fillLightGrids_.clear();
}

void GameBoard::cleanShadowCell(bool clearLight) {
    if (clearLight)
        dimFillsLight();
    shadowCell_->setVisible(false);
}

bool GameBoard::showFillTip(Cell* piece) {
    // The masks have lost the revived squares already, so a tip could lie on top of squares that
    // are still visible.
    if (reviveUnshown_)
        return false;
    return masks_.findPlace(*piece, [&](int row, int col) {
        if (!checkCellFills(piece, col, row))
            return false;
        showCopy(fillTipCell_, *piece, row, col);
        fillTipCell_->shadow();
        return true;
    });
}

void GameBoard::clearFillTip() {
    fillTipCell_->setVisible(false);
}

void GameBoard::createLight() {
    lightClipper_ = add(ClipNode::create(engine::create<Silhouette>(gridLayer_)), {0, 0});
    lightClipper_->setSize(size());
    lightClipper_->setVisible(false);

    lightSprite_ = lightClipper_->add(Sprite::create("img/game/main_mask.png"), {0, 0});
    lightSprite_->setSize({800, 660});
    lightSprite_->setOpacity(kLightOpacity);
    lightSprite_->setBlend({BlendFactor::DestinationColor, BlendFactor::DestinationAlpha});
    lightCountdown_ = isEventLevel() ? kIdleBeforeSweepInEvents : kIdleBeforeSweep;
}

// A request to stop waits until the countdown runs out. It then takes the place of that sweep, and
// the next is due after 5 s instead of 10.
void GameBoard::countDownLight(float dt) {
    lightCountdown_ -= dt;
    if (lightCountdown_ > 0)
        return;
    lightCountdown_ = stopLightPending_ ? kIdleBeforeSweep : kPauseBetweenSweeps;
    if (stopLightPending_)
        stopLightAnimal();
    else
        playLightAnimal();
}

void GameBoard::playLightAnimal() {
    lightSprite_->stopAllActions();
    lightSprite_->setPosition(330, 990);
    lightSprite_->run(moveTo(kSweepTime, {330, -330}));
    // An earlier `hide` still waiting would cut this sweep short.
    lightClipper_->stopAllActions();
    lightClipper_->setVisible(true);
    lightClipper_->run(sequence(wait(kSweepTime), hide()));
}

void GameBoard::stopLightAnimal() {
    lightClipper_->setVisible(false);
    lightSprite_->stopAllActions();
    stopLightPending_ = false;
}
