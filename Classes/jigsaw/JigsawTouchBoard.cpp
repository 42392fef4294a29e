/*
 * Keeps the waiting pieces in a row under one content node and scrolls them by moving that node. A
 * piece belongs to the row exactly while the content node is its parent, so the row is worked out
 * anew whenever it is needed. Each layout sets the slack, on which the rest depends: above 0 the
 * row is centred and the tray takes no touches, otherwise the content moves between the slack and
 * 0. Touches go through a small state machine that first decides between scrolling and lifting a
 * piece, and the scroll bar mirrors the content's position.
 */
#include "jigsaw/JigsawTouchBoard.h"

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "jigsaw/JigsawCell.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameData.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kSquareSide = 32;
constexpr float kMargin = 50;
constexpr float kSpacing = 80;
constexpr float kRowY = 105;
constexpr float kBarHeight = 42;
constexpr float kDragSlop = 3;
// Above the pieces, so that the tray hears of a touch before one of them swallows it.
constexpr int kTouchNodeZ = 1;

} // namespace

bool JigsawTouchBoard::init() {
    initData();
    initView();
    return true;
}

void JigsawTouchBoard::initData() {
    // Shrinks a grid square to 32 units: a grid size of 64 gives 0.5. It is read once, so the
    // level must be chosen before the tray is created.
    cellScale_ = kSquareSide / JigsawGameData::getInstance()->getGridSize();

    TouchListener* listener = add(Node::create(), {}, kTouchNodeZ)->addTouchListener();
    listener->began = [this](Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](Touch& touch) { onTouchMoved(touch); };
    listener->ended = listener->cancelled = [this](Touch&) { onTouchEnded(); };

    observe(JigsawEvent::UPDATE_CELLS, &JigsawTouchBoard::doLayoutCells);
    observe(JigsawEvent::GAME_RESUME, &JigsawTouchBoard::onGameResume);
    observe(JigsawEvent::CELL_RESUME, &JigsawTouchBoard::onCellResume);
}

void JigsawTouchBoard::initView() {
    // Carries the margin, so that the content's x is 0 when the row starts at its left end.
    Node* holder = add(Node::create(), {kMargin, 0});
    content_ = holder->add(Node::create(), {});
}

void JigsawTouchBoard::onExit() {
    stopAllActions();
    unscheduleAll();
    stopObservingAll();
    Node::onExit();
}

// The reference in `cells_` keeps the piece and its rank while it is away from the row. Nothing is
// laid out until the next layout.
void JigsawTouchBoard::addCellNode(JigsawCell* cell) {
    cells_.emplace_back(cell);
    content_->addChild(cell);
}

// The bar is not owned and may be null; one that is set has to live as long as the tray uses it.
void JigsawTouchBoard::setBarNode(Node* bar, float width) {
    bar_ = bar;
    barWidth_ = width;
}

std::vector<JigsawCell*> JigsawTouchBoard::row() const {
    std::vector<JigsawCell*> waiting;
    for (JigsawCell* cell : cells_)
        if (cell->parent() == content_)
            waiting.push_back(cell);
    return waiting;
}

JigsawCell* JigsawTouchBoard::getTipsCell() const {
    for (JigsawCell* cell : row())
        if (content_->x() + cell->x() >= 0)
            return cell;
    return nullptr;
}

void JigsawTouchBoard::gameStart() {
    drag_ = Drag::None;
    // The layout would otherwise keep the old scroll position of a long row.
    content_->setX(0);
    // Passing a sender makes the pieces jump, so their positions below are the final ones.
    doLayoutCells(this);
    for (JigsawCell* cell : row()) {
        if (cell->x() > width())
            break;
        // The target must be read before the piece is moved to the right edge, from where it flies
        // in.
        cell->startMotion(eased(Ease::BackOut, moveTo(0.75f, cell->position())));
        cell->setX(width());
    }
}

void JigsawTouchBoard::onCellResume(JigsawCell* cell) {
    cell->reset();
    cell->moveInto(content_);
}

// Takes back placed pieces too, since it goes through `cells_` and not the row.
void JigsawTouchBoard::onGameResume() {
    for (JigsawCell* cell : cells_)
        onCellResume(cell);
    gameStart();
}

void JigsawTouchBoard::doLayoutCells(Object* sender) {
    const std::vector<JigsawCell*> waiting = row();
    if (waiting.empty())
        return reportEmptyRow();

    const float room = width() - 2 * kMargin;
    const float rowWidth = lineUp(waiting, !sender);
    // In a tray 900 wide the room is 800. A row of 600 leaves 200, so the content stands at 100; a
    // row of 1000 gives -200, and content at -300 is pulled back to -200.
    slack_ = room - rowWidth;
    // Pieces outside the row are told as well, as they may come back to it.
    for (JigsawCell* cell : cells_)
        cell->setFastCellUp(slack_ > 0);

    // A row that has outgrown the tray stays where it stood, unless that leaves a gap at its right end.
    const float contentX = slack_ >= 0 ? slack_ / 2 : std::max(content_->x(), slack_);
    if (sender) {
        content_->stopAllActions();
        content_->setX(contentX);
    } else {
        glideTo(contentX, 0.5f);
    }
    // The thumb's share of the track is the visible share of the row: 800 of 1000 on a track of
    // 300 makes 240. It is sized before it is placed, because its range depends on its width.
    if (bar_)
        bar_->setSize({std::min(1.0f, room / rowWidth) * barWidth_, kBarHeight});
    updateBarPos(contentX);
}

float JigsawTouchBoard::lineUp(const std::vector<JigsawCell*>& row, bool slide) {
    float left = 0;
    for (JigsawCell* cell : row) {
        const float cellWidth = cell->width() * cellScale_;
        const Vec2 place{left + cellWidth / 2, kRowY};
        cell->setScaleVal(cellScale_);
        // An x of 0 counts as not laid out yet, since a place in the row is a centre and lies
        // further right. Such a piece is put down without sliding.
        if (slide && cell->x() != 0 && cell->x() != place.x) {
            cell->doMoveToAnim(place);
        } else {
            cell->stopMotion();
            cell->setPosition(place);
        }
        left += cellWidth + kSpacing;
    }
    // Takes off the gap after the last piece, so the row must not be empty. Two pieces 64 wide
    // stand at 32 and 176 and make a row of 208.
    return left - kSpacing;
}

// A frame later, when the last piece's touch has run its course; the level may have been restarted by then.
void JigsawTouchBoard::reportEmptyRow() {
    postToMainThread(guarded(this, [this] {
        if (isInScene() && row().empty())
            notifications().post(JigsawEvent::GAME_OVER);
    }));
}

void JigsawTouchBoard::updateBarPos(float contentX) {
    if (!bar_)
        return;
    // A row that stands or is pulled beyond either end leaves the thumb at that end of its track.
    const float scrolled = slack_ < 0 ? std::clamp(contentX / slack_, 0.0f, 1.0f) : 0;
    // The thumb is placed by its centre. With slack -200, content at -50, a track of 300 and a
    // thumb of 240, it stands at 120 + 0.25 * 60 = 135.
    bar_->setX(bar_->width() / 2 + scrolled * (barWidth_ - bar_->width()));
}

void JigsawTouchBoard::glideTo(float contentX, float duration) {
    content_->stopAllActions();
    content_->run(eased(Ease::CircleOut, moveTo(duration, {contentX, 0})));
}

bool JigsawTouchBoard::onTouchBegan(Touch& touch) {
    if (slack_ > 0)
        return false;
    if (containsWorldPoint(touch.location))
        drag_ = Drag::Undecided;
    else if (bar_ && bar_->containsWorldPoint(touch.location))
        drag_ = Drag::Bar;
    else
        return false;
    // A finger laid on a gliding row stops it.
    content_->stopAllActions();
    lastMoveMillis_ = Clock::nowMillis();
    return true;
}

void JigsawTouchBoard::onTouchMoved(Touch& touch) {
    if (drag_ == Drag::Bar)
        onMoveBar(touch.delta());
    else
        onMoveCells(touch.delta());
}

void JigsawTouchBoard::onMoveBar(Vec2 delta) {
    const float lowest = bar_->width() / 2;
    const float travel = barWidth_ - bar_->width();
    // The thumb fills its track when the row just fits, and the division below would be by 0.
    if (travel <= 0)
        return;
    bar_->setX(std::clamp(bar_->x() + delta.x, lowest, lowest + travel));
    // The reverse of updateBarPos: a thumb at 135 in its example puts the content back at -50.
    content_->setX(slack_ * (bar_->x() - lowest) / travel);
}

void JigsawTouchBoard::onMoveCells(Vec2 delta) {
    if (drag_ == Drag::Undecided && lengthOf(delta) >= kDragSlop)
        drag_ = decideDrag(delta);
    if (drag_ != Drag::Row)
        return;
    float x = content_->x() + delta.x;
    // Past either end the row follows at half speed: content at 10 dragged by 20 goes to 20, not
    // 30.
    if (x > 0 || x < slack_)
        x -= delta.x / 2;
    lastMoveX_ = delta.x;
    lastMoveMillis_ = Clock::nowMillis();
    content_->setX(x);
    updateBarPos(x);
}

JigsawTouchBoard::Drag JigsawTouchBoard::decideDrag(Vec2 delta) {
    const auto touched = std::ranges::find_if(cells_, [](JigsawCell* cell) { return cell->isTouched(); });
    if (touched == cells_.end())
        return Drag::Row;
    JigsawCell* cell = *touched;
    // A move of (6, 4) scrolls and one of (4, 6) lifts, as does a tie. A scroll first takes the
    // touch from the piece, so that it does not follow the finger too.
    if (std::abs(delta.y) < std::abs(delta.x) && !cell->getIsNeedBack()) {
        cell->setIsTouch(false);
        return Drag::Row;
    }
    cell->playCellUpAnim();
    return Drag::None;
}

void JigsawTouchBoard::onTouchEnded() {
    // The state is reset whatever it was. The slack is checked again because a layout may have
    // changed it during the drag, and the clamps below need it to be at most 0.
    if (std::exchange(drag_, Drag::None) != Drag::Row || slack_ > 0)
        return;
    const float x = content_->x();
    if (x > 0 || x < slack_)
        return glideTo(std::clamp(x, slack_, 0.0f), 0.5f);
    // The last step over the time since then is the speed, and the row glides as far as that speed
    // covers in a second. A step of 12 made 20 ms ago aims 600 further; after a rest of a second
    // it is just 12. The fallback avoids dividing by 0.
    const std::int64_t millis = Clock::nowMillis() - lastMoveMillis_;
    const float seconds = millis > 0 ? millis / 1000.0f : 0.05f;
    glideTo(std::clamp(x + lastMoveX_ / seconds, slack_, 0.0f), 1);
}
