/*
 * Lays pages of the view's size end to end, to the right or downwards. Page positions and scroll
 * goals both come from offsetOf, so they agree. Letting go picks a page by place and speed and
 * starts a timed journey there, and the handler hears when it ends. Each arrange jumps to the
 * current page, which also ends a journey under way.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTurnDuration = 0.35f;
// Points a second. A flick turns the page however short it is.
constexpr float kFlickSpeed = 300;

} // namespace

PageView::PageView() {
    setDirection(ScrollDirection::Horizontal);
}

PageView* PageView::create(Size viewSize) {
    auto* view = engine::create<PageView>();
    view->setSize(viewSize);
    return view;
}

void PageView::addPage(Node* page) {
    if (!page)
        return;
    container()->addChild(page);
    pages_.emplace_back(page);
    arrange();
}

void PageView::removeAllPages() {
    container()->removeAllChildren();
    pages_.clear();
    arrange();
}

Node* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index].get() : nullptr;
}

void PageView::showPage(int index) {
    current_ = clampedPage(index);
    setOffset(offsetOf(current_));
}

void PageView::scrollToPage(int index) {
    // This changes before the motion starts, so currentPage already tells the goal on the way.
    current_ = clampedPage(index);
    scrollTo(offsetOf(current_), kTurnDuration);
}

void PageView::setTurnHandler(std::function<void(int)> handler) {
    turnHandler_ = std::move(handler);
}

void PageView::arrange() {
    const Size all = size() * static_cast<float>(pageCount());
    // Comes before the loop, because a vertical offsetOf depends on the inner size through
    // minOffset.
    setInnerSize(isVertical() ? Size(0, all.height) : Size(all.width, 0));
    for (int index = 0; index < pageCount(); ++index) {
        Node* page = pages_[index];
        page->setSize(size());
        page->setPosition(page->anchorInPoints() - offsetOf(index));
    }
    showPage(current_);
}

void PageView::onReleased(float velocity) {
    // Negative when horizontal, positive when vertical, and 0 for a view without extent, which
    // could not be divided by.
    const float pitch = along(offsetOf(1) - offsetOf(0));
    if (pitch == 0)
        return;
    const float place = along(offset() - offsetOf(0)) / pitch;
    float goal = std::round(place);
    // With pages 300 wide and an offset of -390, place is 1.3. A flick at -500 goes on to page 2,
    // one at 500 back to page 1, and a slow release rounds to page 1.
    if (std::abs(velocity) > kFlickSpeed)
        goal = velocity * pitch > 0 ? std::ceil(place) : std::floor(place);
    scrollToPage(static_cast<int>(goal));
}

void PageView::onCameToRest() {
    if (const auto handler = turnHandler_)
        handler(current_);
}

int PageView::clampedPage(int index) const {
    return std::clamp(index, 0, std::max(pageCount() - 1, 0));
}

Vec2 PageView::offsetOf(int index) const {
    const Vec2 before = size().extent() * static_cast<float>(index);
    // The top page has the lowest offset: three pages 200 high lie at -400, -200 and 0.
    return isVertical() ? Vec2(0, minOffset().y + before.y) : Vec2(-before.x, 0);
}

} // namespace engine
