// The tray under the board: the pieces not yet placed, shrunk and in one row. When the row is too long, a
// sideways drag scrolls it and an upward drag lifts the piece under the finger. An empty row ends the level.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

class JigsawCell;

class JigsawTouchBoard : public engine::Node {
public:
    // For the grid size of the current level.
    bool init() override;
    void onExit() override;

    // The row keeps this order, also when a piece comes back.
    void addCellNode(JigsawCell* cell);
    // The scroll bar's handle, which moves between 0 and `width` in its parent.
    void setBarNode(Node* bar, float width);
    void gameStart();

    // The first piece of the row that is not scrolled away to the left; null when there is none.
    JigsawCell* getTipsCell() const;

private:
    enum class Drag { None, Undecided, Row, Bar };

    void initData();
    void initView();

    // Pieces jump to their places when there is a sender, and slide when there is none.
    void doLayoutCells(engine::Object* sender);
    // Returns the width of the row.
    float lineUp(const std::vector<JigsawCell*>& row, bool slide);
    void reportEmptyRow();
    void updateBarPos(float contentX);
    void glideTo(float contentX, float duration);
    std::vector<JigsawCell*> row() const;

    void onCellResume(JigsawCell* cell);
    void onGameResume();

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded();
    void onMoveBar(engine::Vec2 delta);
    void onMoveCells(engine::Vec2 delta);
    // Whether the finger scrolls the row or is left to the piece under it.
    Drag decideDrag(engine::Vec2 delta);

    std::vector<engine::Ref<JigsawCell>> cells_;
    float cellScale_ = 1;
    Node* content_ = nullptr;
    // The room that the row leaves; below 0, how far it scrolls.
    float slack_ = 0;
    Node* bar_ = nullptr;
    float barWidth_ = 0;

    Drag drag_ = Drag::None;
    float lastMoveX_ = 0;
    std::int64_t lastMoveMillis_ = 0;
};
