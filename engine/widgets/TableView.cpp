/*
 * Lays the cells out along the axis as a rising list of edges, and asks the source for cells just
 * where they come into view. A reload recycles what is shown, measures everything anew and resizes
 * the container. After that, scrolling recycles the cells that have left and fills in those that
 * are missing, for which the source may take a used one through dequeueCell. Nothing is shown
 * until a reload has set loaded_.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <utility>

namespace engine {

TableView* TableView::create(Size viewSize, TableSource* source) {
    auto* table = engine::create<TableView>();
    table->setSize(viewSize);
    table->setSource(source);
    table->reload();
    return table;
}

void TableView::setSource(TableSource* source) {
    source_ = source;
    // Until the next reload this keeps onScrolled from asking the new source for cells by the old
    // one's edges.
    loaded_ = false;
}

void TableView::reload() {
    // No index lies from 0 to -1, so every shown cell goes.
    recycleOutside(0, -1);
    measure();
    // Set before the resize, since onScrolled returns at once without it.
    loaded_ = true;
    setInnerSizeKeepingOffset(isVertical() ? Size(0, edges_.back()) : Size(edges_.back(), 0));
}

TableCell* TableView::dequeueCell() {
    if (spare_.empty())
        return nullptr;
    TableCell* cell = spare_.back();
    // The spare list may hold the last reference to the cell, and pop_back drops that.
    keepForFrame(cell);
    spare_.pop_back();
    return cell;
}

TableCell* TableView::shownCell(int index) const {
    const auto found = std::ranges::find(shown_, index, [](const auto& cell) { return cell->index(); });
    return found != shown_.end() ? found->get() : nullptr;
}

Vec2 TableView::cellPosition(int index) const {
    const float edge = edges_[std::clamp(index, 0, count())];
    return isVertical() ? Vec2(0, edge) : Vec2(edge, 0);
}

void TableView::onEnter() {
    ScrollView::onEnter();
    if (loaded_)
        onScrolled();
    else
        reload();
}

bool TableView::onTouchBegan(Touch& touch) {
    const bool claimed = ScrollView::onTouchBegan(touch);
    touched_ = isDragging() ? nullptr : shownCell(indexAt(along(container()->toLocal(touch.location))));
    return claimed;
}

void TableView::onTouchMoved(Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isDragging() || !containsWorldPoint(touch.location))
        touched_ = nullptr;
}

void TableView::onTouchEnded(Touch& touch) {
    // Taken out first and held here, so that the cell outlives whatever the calls below do to the
    // table.
    const Ref<TableCell> cell = std::exchange(touched_, nullptr);
    ScrollView::onTouchEnded(touch);
    if (cell && delegate_)
        delegate_->cellTouched(this, cell);
}

void TableView::onTouchCancelled(Touch& touch) {
    touched_ = nullptr;
    ScrollView::onTouchCancelled(touch);
}

void TableView::arrange() {
    if (loaded_)
        reload();
}

void TableView::onScrolled() {
    if (!loaded_)
        return;
    // With cells of 100, a view of 400, no overhang and an offset of -250 along the axis, this is
    // 250, and cells 2 to 6 are in sight.
    const float nearEdge = -along(offset());
    const int first = std::max(indexAt(nearEdge - overhang_), 0);
    const int last = std::min(indexAt(nearEdge + along(size().extent()) + overhang_), count() - 1);
    // Comes before the showing, so that the source can reuse these cells at once.
    recycleOutside(first, last);
    for (int index = first; index <= last; ++index)
        if (!shownCell(index))
            show(index);
}

void TableView::measure() {
    edges_.assign(1, 0);
    const int cells = source_ ? source_->cellCount(this) : 0;
    // A negative size counts as 0, which keeps the edges in the ascending order that the search in
    // indexAt needs.
    for (int index = 0; index < cells; ++index)
        edges_.push_back(edges_.back() + std::max(along(source_->cellSize(this, index).extent()), 0.0f));

    // Three cells of 100 in a view 400 high move from the edges 0, 100, 200, 300 to 100, 200, 300,
    // 400.
    const float spareRoom = height() - edges_.back();
    if (isVertical() && spareRoom > 0)
        for (float& edge : edges_)
            edge += spareRoom;
}

// -1 before the first cell, and the count beyond the last.
int TableView::indexAt(float position) const {
    return static_cast<int>(std::ranges::upper_bound(edges_, position) - edges_.begin()) - 1;
}

void TableView::show(int index) {
    TableCell* cell = source_->cellAt(this, index);
    if (!cell)
        return;
    cell->setIndex(index);
    cell->setAnchor({0, 0});
    cell->setPosition(cellPosition(index));
    shown_.emplace_back(cell);
    container()->addChild(cell);
}

void TableView::recycleOutside(int first, int last) {
    const auto outside = [&](const auto& cell) { return cell->index() < first || cell->index() > last; };
    // Searched afresh each time, since the delegate may scroll or reload.
    for (auto found = std::ranges::find_if(shown_, outside); found != shown_.end();
         found = std::ranges::find_if(shown_, outside)) {
        // The erase below drops the list's reference, so this one keeps the cell alive.
        const Ref<TableCell> cell = *found;
        shown_.erase(found);
        if (cell == touched_)
            touched_ = nullptr;
        cell->detach();
        if (delegate_)
            delegate_->cellRecycled(this, cell);
        // Offered for reuse after the delegate has heard of it, so a reload from within that call
        // cannot hand it out.
        spare_.push_back(cell);
    }
}

} // namespace engine
