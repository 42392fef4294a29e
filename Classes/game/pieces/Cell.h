// One playable piece: a kind of the catalogue, turned, and drawn with squares from the pool around the
// node's position. `initData` sets only the numbers, so a kind can be tried on the board before it is shown.
// The squares keep their order through every turn; stars and goal items are named by their place in it.
#pragma once

#include "engine/scene/Node.h"
#include "game/pieces/Pos.h"

#include <array>
#include <cstdint>
#include <vector>

class Cell : public engine::Node {
public:
    // The type of a piece that has no squares.
    static constexpr int kEmpty = -1;
    // The rotation that means the kind's own.
    static constexpr int kOwnRotation = -1;
    static constexpr int kMaxSide = 5;

    using Masks = std::array<std::uint16_t, kMaxSide>;

    static Cell* create();
    // A plain square from the pool.
    static Grid* createGird();

    // --- Filling and emptying. An unknown kind is the single square; with stars given, none is rolled.

    void initCell(int kind, bool starAllowed, int powerMask, int rotation);
    void initData(int kind, bool starAllowed, int powerMask, int rotation);
    void initView();
    void updateView();
    // Forgets the squares, which someone else has taken over.
    void clearPos();
    // Gives the squares back, ends whatever the piece was doing and hides it.
    void discard();

    // --- Shape

    const std::vector<Pos>& squares() const { return squares_; }
    // Bit c of row r, and bit r of column c, stand for the square (r, c).
    const Masks& rowMasks() const { return rowMasks_; }
    const Masks& colMasks() const { return colMasks_; }
    // Bit i: square i carries a star.
    std::uint64_t powerMask() const { return powerMask_; }
    // The middle of square (0, 0), seen from the node.
    engine::Vec2 origin() const { return origin_; }
    // In points, at scale 1.
    float boxHeight() const { return boxHeight_; }

    void calculateDiffPos();
    void calculateRotatePositions(int turns);
    // A quarter turn clockwise. The type stays the one that was dealt.
    void rotate();
    // The kind that the piece is as it stands now.
    int getOldType() const;
    // It was turned since its kind was last recorded, which costs a rotate power.
    bool isTurned() const { return preType_ != getOldType(); }
    // The kind, and the turn of it, that has been paid for: as dealt, or as the rotate mode left it. A turn
    // since then is the player's only once it is paid.
    int paidType() const { return type_ == kEmpty ? kEmpty : preType_; }
    int paidRotation() const;

    bool isInTouch(engine::Vec2 point) const;
    Pos getHeadPosOnGameBoard() const;

    // --- Looks

    void setOpacity(int opacity) override;
    bool getIsPlaceaAvailable() const { return isPlaceaAvailable_; }
    void setIsPlaceaAvailable(bool available);
    void shadow() { setIsPlaceaAvailable(false); }
    bool getIsInTouchStatus() const { return isInTouchStatus_; }
    void setIsInTouchStatus(bool held);
    void setHightLight(bool highlight);
    // The bounce of the idle hint. Either way it ends the piece's other actions.
    void jump(bool on);

    // --- The rotate power

    bool getWaitRotate() const { return waitRotate_; }
    void setWaitRotate(bool waiting);
    void playRotateIconAnim();
    void stopRotateIconAnim();
    // The piece has turned when the animation ends.
    void playRotateCellAnim();
    void stopRotateCellAnim();

    // --- These store their value and redraw nothing

    int getType() const { return type_; }
    void setType(int kind) { type_ = kind; }
    int getpreType() const { return preType_; }
    void setpreType(int kind) { preType_ = kind; }
    int getCellColor() const { return cellColor_; }
    void setCellColor(int color) { cellColor_ = color; }
    engine::Vec2 getHeadPosition() const { return headPosition_; }
    void setHeadPosition(engine::Vec2 position) { headPosition_ = position; }
    int getGirdCount() const { return girdCount_; }
    void setGirdCount(int count) { girdCount_ = count; }
    int getRotateNums() const { return rotateNums_; }
    void setRotateNums(int count) { rotateNums_ = count; }
    int getRotateDirection() const { return rotateDirection_; }
    void setRotateDirection(int turns) { rotateDirection_ = turns; }
    // The goal item that one square carries in an event level; 0 or less is none.
    int getEventsTargetId() const { return eventsTargetId_; }
    void setEventsTargetId(int code) { eventsTargetId_ = code; }
    int getEventsTargetPos() const { return eventsTargetPos_; }
    void setEventsTargetPos(int index) { eventsTargetPos_ = index; }
    // The squares along a column: the piece's height.
    int getColGirdsNum() const { return colGirdsNum_; }
    void setColGirdsNum(int rows) { colGirdsNum_ = rows; }
    // The squares along a row: the piece's width.
    int getRowGirdsNum() const { return rowGirdsNum_; }
    void setRowGirdsNum(int columns) { rowGirdsNum_ = columns; }
    bool getWaitRotateAnim() const { return waitRotateAnim_; }
    void setWaitRotateAnim(bool turning) { waitRotateAnim_ = turning; }

protected:
    // The shadow of a held piece, which sets it off from the lit lines under it.
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    struct Pose {
        engine::Vec2 position;
        float scale = 1;
    };

    void giveSquaresBack();
    void rollStar();
    int randomSquare() const;
    void finishTurn();

    template <class Function>
    void forEachGrid(Function function) {
        for (const Pos& square : squares_)
            if (square.grid)
                function(*square.grid);
    }

    int type_ = kEmpty;
    int preType_ = kEmpty;
    int shape_ = 0;
    int rotateDirection_ = 0;
    int rotateNums_ = 0;
    int cellColor_ = 1;
    int eventsTargetId_ = -1;
    int eventsTargetPos_ = -1;
    bool starAllowed_ = false;
    std::uint64_t powerMask_ = 0;

    std::vector<Pos> squares_;
    int girdCount_ = 0;
    int colGirdsNum_ = 0;
    int rowGirdsNum_ = 0;
    Masks rowMasks_{};
    Masks colMasks_{};
    engine::Vec2 origin_{0, 0};
    engine::Vec2 headPosition_{0, 0};
    float boxHeight_ = 0;

    bool isPlaceaAvailable_ = true;
    bool isInTouchStatus_ = false;
    bool waitRotate_ = false;
    bool waitRotateAnim_ = false;
    bool jumping_ = false;
    Pose beforeJump_;
    engine::Node* arrow_ = nullptr;
    // No child: it is stamped once under each square.
    engine::Ref<engine::Node> heldShadow_;
};
