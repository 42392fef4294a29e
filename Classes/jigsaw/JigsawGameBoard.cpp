/*
 * Keeps a grid of what lies on each cell and brings pieces onto and off the board in step with it.
 * While a piece is dragged, its moves set a drop place and gather the ids it would cover; letting
 * go uses both and then clears them, so a drop relies on the last move. Pieces that must return to
 * the tray, and the change of the board itself, are told to the other parts by notifications.
 */
#include "jigsaw/JigsawGameBoard.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ClipNode.h"
#include "framework/helper/AssetsMgr.h"
#include "jigsaw/JigsawBlockManger.h"
#include "jigsaw/JigsawBlocks.h"
#include "jigsaw/JigsawCell.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawImg.h"

#include <algorithm>

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kSweepPicture[] = "img/jigsaw/mask.png";
constexpr int kBackgroundZ = -2;
constexpr int kSweepZ = 1;
constexpr std::size_t kGhostCapacity = 20;
// From the corner of a block puzzle's cell to the corner of its square.
constexpr float kSquareInset = kJigsawGap;

// Squares count up from the piece's bottom while lines count down from the top, so y is
// subtracted: square {1, 2} of a piece placed at {3, 5} lies on cell {4, 3}. The result can be
// outside the grid.
GridPos cellUnder(GridPos square, GridPos place) {
    return {place.x + square.x, place.y - square.y};
}

} // namespace

bool JigsawGameBoard::init() {
    setSize(JigsawGameData::getInstance()->getBoardSize());
    setAnchor(kMiddle);
    pieceLayer_ = add(Node::create(), {});
    outlineLayer_ = add(Node::create(), {});
    initData();
    initView();
    observe(JigsawEvent::GAME_RESUME, &JigsawGameBoard::initData);
    observe(JigsawEvent::CELL_MOVED, &JigsawGameBoard::onCellMoved);
    observe(JigsawEvent::CELL_ENDED, &JigsawGameBoard::onCellEnded);
    return true;
}

void JigsawGameBoard::onExit() {
    stopAllActions();
    unscheduleAll();
    stopObservingAll();
    Node::onExit();
}

// Runs at the start and again on GAME_RESUME. There must be a current level, and its record is
// copied, so the board stays on its level when the current one moves on.
void JigsawGameBoard::initData() {
    const JigsawGameData* data = JigsawGameData::getInstance();
    level_ = *data->getJigsawInfo();
    pitch_ = jigsawPitch(data->getGridSize(), !level_.hasImg);
    grid_.fill(kNoTarget);
    targetCount_ = 0;
    for (int y = 0; y < level_.down; ++y) {
        for (int x = 0; x < level_.across; ++x) {
            const int value = level_.at({x, y});
            if (value > 0)
                setValue({x, y}, kEmpty);
            // A fixed cell is counted, but its grid value stays kNoTarget, so a piece over it is
            // refused.
            if (value > 0 || value == JigsawInfo::kFixedCell)
                ++targetCount_;
        }
    }
    clearTips();
}

void JigsawGameBoard::initView() {
    Node* background = nullptr;
    if (level_.hasImg) {
        background = Sprite::create(JigsawGameData::getInstance()->getBlockManger()->getBackTexture());
        background->setAnchor({0, 0});
    } else {
        background = createGridBackground();
        // An outline is wider than the gap between two squares; this centres it there.
        outlineLayer_->setPosition(-1, -1);
    }
    addChild(background, kBackgroundZ);

    sweepClip_ = ClipNode::create(background);
    sweepClip_->setAlphaThreshold(0.1f);
    sweepClip_->setVisible(false);
    addChild(sweepClip_, kSweepZ);
}

BatchNodeEx* JigsawGameBoard::createSquares() const {
    const int side = JigsawGameData::getInstance()->getGridSize();
    BatchNodeEx* squares = BatchNodeEx::createWithName(JigsawImg::BLOCK_BG);
    squares->setSpriteAnchor({0, 0});
    squares->setSpriteSize({side, side});
    squares->setSize({side * level_.across, side * level_.down});
    return squares;
}

Node* JigsawGameBoard::createGridBackground() {
    BatchNodeEx* background = createSquares();
    background->setCapacity(targetCount_);
    for (int y = 0; y < level_.down; ++y) {
        for (int x = 0; x < level_.across; ++x) {
            const int value = level_.at({x, y});
            if (value <= 0 && value != JigsawInfo::kFixedCell)
                continue;
            background->initWithSpriteFrameName(value > 0 ? JigsawImg::BLOCK_BG : JigsawImg::BLOCK_FIXED);
            background->insertQuad(getCellNodePos({x, y}) + kSquareInset);
        }
    }
    ghost_ = createSquares();
    ghost_->setName("ghost");
    ghost_->setCapacity(kGhostCapacity);
    ghost_->setBlendFunc(JigsawBlocks::LIGHT_BLEND);
    ghost_->setVisible(false);
    background->addChild(ghost_);
    return background;
}

int JigsawGameBoard::valueAt(GridPos pos) const {
    const bool inside = pos.x >= 0 && pos.x < kSide && pos.y >= 0 && pos.y < kSide;
    return inside ? grid_[pos.x * kSide + pos.y] : kNoTarget;
}

// Does not check the bounds as valueAt does, so the cell must lie inside. Values are kept in 8
// bits, so an id must not exceed 127.
void JigsawGameBoard::setValue(GridPos pos, int value) {
    grid_[pos.x * kSide + pos.y] = static_cast<std::int8_t>(value);
}

Vec2 JigsawGameBoard::getCellNodePos(GridPos place) const {
    return {place.x * pitch_, (level_.down - 1 - place.y) * pitch_};
}

Vec2 JigsawGameBoard::getCellWordPos(GridPos place) const {
    return pieceLayer_->toWorld(getCellNodePos(place));
}

Vec2 JigsawGameBoard::middleOffset(const JigsawCell* cell) const {
    return cell->size().middle() + (level_.hasImg ? 0 : kSquareInset);
}

void JigsawGameBoard::onCellMoved(JigsawCell* cell) {
    const Vec2 point = toLocal(cell->toWorld({0, 0})) + pitch_ / 2.0f;
    overBoard_ = Rect({0, 0}, size()).contains(point);
    if (overBoard_) {
        const GridPos place{static_cast<int>(point.x / pitch_),
                            static_cast<int>(level_.down - point.y / pitch_)};
        // Only an accepted place is kept, so this saves the work while the piece stays over one; a
        // refused place is checked anew at the next move.
        if (place == dropPlace_)
            return;
        checkClash(cell, place);
    } else {
        dropPlace_.reset();
    }
    updateLightTips(cell);
}

void JigsawGameBoard::checkClash(const JigsawCell* cell, GridPos place) {
    clashes_.clear();
    dropPlace_ = place;
    for (const GridPos square : cell->squares()) {
        const int value = valueAt(cellUnder(square, place));
        // Both kNoTarget and kLocked are below kEmpty, and one square over either refuses the
        // whole place. Empty cells and the ids of pieces, the dragged one's own included, are
        // gathered for updateBlockState.
        if (value < kEmpty)
            dropPlace_.reset();
        else
            clashes_.insert(value);
    }
}

void JigsawGameBoard::onCellEnded(JigsawCell* cell) {
    if (dropPlace_) {
        placeCell(cell, *dropPlace_);
        notifications().post(JigsawEvent::UPDATE_CELLS);
    } else if (cell->getIsPlace()) {
        // The finger may have let go without a move, and clearTips leaves overBoard_ as it was, so
        // it is worked out again from where the piece is now. A piece left over the board without
        // a drop place keeps its cells in the grid.
        onCellMoved(cell);
        if (overBoard_)
            cell->moveInto(pieceLayer_);
        else
            takeOff(cell);
    }
    clearTips();
}

void JigsawGameBoard::takeOff(JigsawCell* cell) {
    clearBlockState(cell->getCellId());
    AssetsMgr::getInstance()->playEffect(Sound::Deal, false);
    notifications().post(JigsawEvent::CELL_RESUME, cell);
    notifications().post(JigsawEvent::UPDATE_CELLS);
}

void JigsawGameBoard::placeCell(JigsawCell* cell, GridPos place) {
    cell->setPlacePos(place);
    AssetsMgr::getInstance()->playEffect(Sound::Place, false);
    updateBlockState(cell, place);

    const Vec2 corner = getCellNodePos(place);
    outlineLayer_->add(cell->getBorderNode(), corner);
    cell->setShowBorder(true);
    // A quick drop comes before the end of the lift, which would carry the piece off its place.
    cell->stopMotion();
    cell->setIsPlace(true);
    cell->setIsNeedBack(false);
    cell->setScale(1);
    pieceLayer_->add(cell, corner + middleOffset(cell));
}

void JigsawGameBoard::updateBlockState(const JigsawCell* cell, GridPos place) {
    const int id = cell->getCellId();
    // A piece dragged from one place on the board to another would otherwise hold both.
    clearBlockState(id);
    // The set names a covered piece once, however many squares meet it, and the piece gives up all
    // its cells, not just those needed. Handlers of CELL_RESUME must not call clearTips, which
    // would empty the set during this loop.
    for (const int covered : clashes_) {
        if (covered == kEmpty || covered == id)
            continue;
        clearBlockState(covered);
        notifications().post(JigsawEvent::CELL_RESUME, pieceLayer_->getChildByTag(covered));
    }
    // Locked pieces share one value in place of their ids: checkClash then refuses their cells,
    // and clearBlockState no longer finds them by id.
    for (const GridPos square : cell->squares())
        setValue(cellUnder(square, place), cell->isLocked() ? kLocked : id);
}

void JigsawGameBoard::clearBlockState(int id) {
    std::ranges::replace(grid_, id, kEmpty);
}

void JigsawGameBoard::updateLightTips(const JigsawCell* cell) {
    if (!ghost_)
        return;
    ghost_->setVisible(cell && dropPlace_);
    if (!ghost_->isVisible())
        return;
    ghost_->clearQuads();
    for (const GridPos square : cell->squares())
        ghost_->insertQuad({square.x * pitch_, square.y * pitch_});
    ghost_->setPosition(getCellNodePos(*dropPlace_) + kSquareInset);
}

void JigsawGameBoard::clearTips() {
    clashes_.clear();
    dropPlace_.reset();
    updateLightTips(nullptr);
}

int JigsawGameBoard::checkErrorCellId() const {
    for (int y = 0; y < level_.down; ++y) {
        for (int x = 0; x < level_.across; ++x) {
            const int lying = valueAt({x, y});
            const int belonging = level_.at({x, y});
            // Empty and locked cells are passed over, so a result of 0 does not mean that the
            // board is full. Where piece 5 lies on a cell of piece 3, the answer is 3.
            if (lying > 0 && belonging > 0 && lying != belonging)
                return belonging;
        }
    }
    return 0;
}

bool JigsawGameBoard::wouldFill(const JigsawCell* cell, GridPos place) const {
    const std::vector<GridPos>& squares = cell->squares();
    const bool free = std::ranges::all_of(
        squares, [&](GridPos square) { return valueAt(cellUnder(square, place)) == kEmpty; });
    // A piece of 4 squares fills the board if all 4 fall on empty cells and just 4 are left; with
    // 5 left it does not.
    return free && std::ranges::count(grid_, kEmpty) == std::ssize(squares);
}

void JigsawGameBoard::doLightSweepAnim(float duration) {
    AssetsMgr::getInstance()->playEffect(Sound::LightSweep, false);
    outlineLayer_->setVisible(false);
    sweepClip_->setVisible(true);

    Sprite* light = sweepClip_->add(Sprite::create(kSweepPicture), {0, 0});
    light->setRotation(45);
    light->setSize({1000, 300});
    light->setBlend({BlendFactor::DestinationColor, BlendFactor::DestinationAlpha});
    light->run(sequence(moveTo(duration, size().extent()), on(sweepClip_, hide()), removeSelf()));
}
