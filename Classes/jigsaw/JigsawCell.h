// One piece of a jigsaw level, which the player lifts, drags and lets go. It lies in the tray, hangs above
// the finger or lies on the board; it tells of its moves, and the board decides what becomes of it. It makes
// one movement at a time, and refuses touches during it.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "jigsaw/JigsawInfo.h"

struct BlockData;
class JigsawBlockManger;
class JigsawBlocks;

class JigsawCell : public engine::Node {
public:
    // How far above the finger the middle of a lifted piece is.
    static constexpr float kLift = 200;

    bool init() override;
    void initBlock(JigsawBlockManger* manager, int index);
    // As it was before it was first touched, wherever it is and whatever it was doing.
    void reset();

    // --- Shape

    int getCellId() const { return tag(); }
    void setCellId(int id) { setTag(id); }
    // Bit x + y * width for each square. Pieces of different widths can have the same bits.
    std::uint64_t getCellType() const { return cellType_; }
    void setCellType(std::uint64_t type) { cellType_ = type; }
    bool hasShapeOf(const JigsawCell& other) const { return squares_ == other.squares_; }
    // From the piece's bottom left, with y counting up.
    const std::vector<GridPos>& squares() const { return squares_; }
    int getGridSize() const { return gridSize_; }
    void setGridSize(int side) { gridSize_ = side; }
    // The board shows it while the piece lies there.
    Node* getBorderNode() const { return borderNode_; }
    void setBorderNode(Node* outline) { borderNode_ = outline; }

    // --- Where its bottom left corner belongs in the level's grid, and where it lies

    GridPos getOriginalPos() const { return originalPos_; }
    void setOriginalPos(GridPos home) { originalPos_ = home; }
    GridPos getPlacePos() const { return placePos_; }
    void setPlacePos(GridPos place) { placePos_ = place; }
    bool getIsPlace() const { return isPlace_; }
    void setIsPlace(bool onBoard) { isPlace_ = onBoard; }

    // --- Handling

    // While this is set, the piece refuses every touch.
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool refuses) { enabled_ = refuses; }
    bool isLocked() const { return lock_; }
    void setLock(bool on);
    bool isTouched() const { return touched_; }
    // False ends a touch without a drop.
    void setIsTouch(bool touched);
    // The piece is lifted.
    bool getIsNeedBack() const { return isNeedBack_; }
    void setIsNeedBack(bool lifted) { isNeedBack_ = lifted; }
    // The first move of the finger lifts it.
    bool getFastCellUp() const { return fastCellUp_; }
    void setFastCellUp(bool fast) { fastCellUp_ = fast; }
    // Lifts it, if it is touched and not lifted yet.
    void playCellUpAnim();

    // --- Look

    void setShowBorder(bool on);
    void setHighLight(bool on);
    // Its scale in the tray.
    void setScaleVal(float scale);
    void doMoveToAnim(engine::Vec2 position);
    // In place of the movement that it is making.
    void startMotion(engine::Action* motion);
    void stopMotion();
    // It stays where it is on the screen.
    void moveInto(Node* parent);

private:
    void initGridsPos(const BlockData& data);
    void initGridsRect(const BlockData& data, int pitch);

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded();
    bool isHit(engine::Vec2 local) const;
    void setHeld(bool held);

    void waitPopupAnim() { playCellUpAnim(); }
    void doPopupAnim();
    void doBackAnim();
    void onActionEnd() { animating_ = false; }

    JigsawBlocks* blocks_ = nullptr;
    engine::Ref<Node> borderNode_;
    std::uint64_t cellType_ = 0;
    int gridSize_ = 0;
    std::vector<GridPos> squares_;
    // What a touch must hit while the piece lies on the board.
    std::vector<engine::Rect> rects_;
    GridPos originalPos_;
    GridPos placePos_;

    float scaleVal_ = 1;
    engine::Vec2 heldPosition_;
    engine::Vec2 touchOffset_;
    bool enabled_ = false;
    bool lock_ = false;
    bool touched_ = false;
    bool animating_ = false;
    bool isNeedBack_ = false;
    bool isPlace_ = false;
    bool fastCellUp_ = false;
};
