// A scroll view over many cells of which only those in sight exist. Cell 0 is the lowest, or the leftmost;
// cells that scroll out of sight are detached and offered for reuse. A column that is shorter than the
// view hangs from its top.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

class TableCell : public Node {
public:
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_ = -1;
};

class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int cellCount(TableView* table) = 0;
    virtual Size cellSize(TableView* table, int index) = 0;
    // The table places the cell, and keeps its z-order.
    virtual TableCell* cellAt(TableView* table, int index) = 0;
};

class TableDelegate {
public:
    virtual ~TableDelegate() = default;

    // A touch on the cell ended without having scrolled.
    virtual void cellTouched(TableView*, TableCell*) {}
    virtual void cellRecycled(TableView*, TableCell*) {}
};

class TableView : public ScrollView {
public:
    // Neither is owned.
    static TableView* create(Size viewSize, TableSource* source);
    // Takes effect with the next reload, or on entering the scene.
    void setSource(TableSource* source);
    void setDelegate(TableDelegate* delegate) { delegate_ = delegate; }
    // For cells that draw this far beyond their ends: they stay for as long as that part is in sight.
    void setCellOverhang(float points) { overhang_ = points; }

    // Asks the source for everything anew, and keeps the offset as far as it can.
    void reload();
    // Null when there is none to reuse.
    TableCell* dequeueCell();
    // Null when that cell is out of sight.
    TableCell* shownCell(int index) const;
    // Its bottom left in the container.
    Vec2 cellPosition(int index) const;
    // The cell on which the present touch began, until the touch scrolls or ends.
    TableCell* touchedCell() const { return touched_; }

    void onEnter() override;

protected:
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void arrange() override;
    void onScrolled() override;

private:
    int count() const { return static_cast<int>(edges_.size()) - 1; }
    void measure();
    int indexAt(float position) const;
    void show(int index);
    void recycleOutside(int first, int last);

    TableSource* source_ = nullptr;
    TableDelegate* delegate_ = nullptr;
    // Along the axis, cell i lies between edges i and i + 1.
    std::vector<float> edges_{0};
    std::vector<Ref<TableCell>> shown_;
    std::vector<Ref<TableCell>> spare_;
    Ref<TableCell> touched_;
    float overhang_ = 0;
    bool loaded_ = false;
};

} // namespace engine
