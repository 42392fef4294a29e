/*
 * Plays the jigsaw through the driver, with the touches a player would make. Pieces, board and
 * layer are looked up in the node tree whenever they are needed, and pieces are named by id
 * between steps. Placing a piece means bringing it into view, pressing it, dragging it to its
 * target and letting go, with a wait wherever the game needs time to follow. What cannot be done
 * is thrown as a `Refusal`. A level has to be opened before the rest can work.
 */
#include "jigsaw/Bot.h"

#include "app/SceneManager.h"
#include "bot/Games.h"
#include "drive/Driver.h"
#include "jigsaw/JigsawCell.h"
#include "jigsaw/JigsawGameBoard.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawGameLayer.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace jigsaw {

namespace {

constexpr double kIntroSeconds = 0.85;
constexpr double kLiftSeconds = 0.2;
constexpr double kSettleSeconds = 0.6;
// The farthest that one swipe moves the finger sideways.
constexpr float kLongestSwipe = 300;
constexpr int kMostSwipes = 40;

template <class T>
std::vector<T*> shown(const drive::Driver& driver) {
    std::vector<T*> found;
    for (const drive::NodeInfo& info : driver.tree())
        if (auto* match = dynamic_cast<T*>(info.node))
            found.push_back(match);
    return found;
}

} // namespace

// The middle of the first square rather than of the whole piece, which for a bent shape may be a
// gap. With squares of 50, square (1, 0) gives (75, 25) before the change to world coordinates.
Vec2 gripOf(const JigsawCell* cell) {
    const GridPos square = cell->squares().front();
    return cell->toWorld((Vec2(square.x, square.y) + 0.5f) * static_cast<float>(cell->getGridSize()));
}

void Bot::open(int level) {
    bot::launch(driver_);
    JigsawGameData* data = JigsawGameData::getInstance();
    data->changePlayLevel(level);
    // The data may keep another level than the one asked for, so the result is checked before the
    // scene is built from it.
    if (data->getCurLevel() != level)
        throw drive::Refusal("there is no level " + std::to_string(level));
    SceneManager::getInstance()->replaceScene(eSceneType::JigsawGame, false);
    driver_.wait(kIntroSeconds);
}

// The list is made once, before the first piece moves.
void Bot::solve() {
    for (const int id : awayFromHome())
        place(id);
}

std::vector<int> Bot::awayFromHome() const {
    std::vector<int> ids;
    const std::vector<JigsawCell*> all = pieces();
    // Locked pieces are left alone. One that lies on the board but in the wrong place counts as
    // away.
    for (const JigsawCell* cell : std::views::reverse(all))
        if (!cell->isLocked() && !(cell->getIsPlace() && cell->getPlacePos() == cell->getOriginalPos()))
            ids.push_back(cell->getCellId());
    return ids;
}

// False, too, when no jigsaw is on screen.
bool Bot::isSolved() const {
    return std::ranges::any_of(shown<JigsawGameLayer>(driver_), &JigsawGameLayer::isSolved);
}

void Bot::place(int id) {
    place(id, piece(id)->getOriginalPos());
}

void Bot::place(int id, GridPos place) {
    pickUp(id);
    // Found after the lift, for the piece as it is while held.
    const Vec2 target = aim(id, place);
    driver_.move(target);
    driver_.up(target);
    driver_.wait(kSettleSeconds);
}

Vec2 Bot::pickUp(int id) {
    const JigsawCell* cell = piece(id);
    // A piece already on the board is not scrolled for.
    if (!cell->getIsPlace())
        scrollTo(cell);
    // Read after scrolling, which moves the piece.
    const Vec2 finger = gripOf(cell);
    driver_.down(finger);
    driver_.wait(kLiftSeconds);
    // Shows whether the press took hold, so it is read only after the wait.
    if (!cell->getIsNeedBack())
        throw drive::Refusal("piece " + std::to_string(id) + " cannot be picked up");
    return finger;
}

// Where the finger must be, not the piece: `kLift` is taken off because the held piece rides that
// far above the finger.
Vec2 Bot::aim(int id, GridPos place) const {
    return board()->getCellWordPos(place) + board()->middleOffset(piece(id)) - Vec2{0, JigsawCell::kLift};
}

// Swipes sideways at the piece's height until its grip is on screen, measuring again each time.
// From the middle at 320, a grip at 1000 asks for -680, which is cut to -300, so it takes several
// swipes.
void Bot::scrollTo(const JigsawCell* cell) {
    const Rect screen({0, 0}, driver_.screenSize());
    for (int swipe = 0; !screen.contains(gripOf(cell)); ++swipe) {
        if (swipe == kMostSwipes)
            throw drive::Refusal("piece " + std::to_string(cell->getCellId()) + " is out of reach");
        const Vec2 from{screen.middle().x, cell->worldPosition().y};
        const Vec2 to = from + Vec2{std::clamp(from.x - gripOf(cell).x, -kLongestSwipe, kLongestSwipe), 0};
        driver_.down(from);
        driver_.move(to);
        // Coming to a halt, so that the row is not flung.
        driver_.move(to);
        driver_.up(to);
        driver_.wait(kSettleSeconds);
    }
}

// Sorted by id, so the order does not depend on the node tree.
std::vector<JigsawCell*> Bot::pieces() const {
    std::vector<JigsawCell*> cells = shown<JigsawCell>(driver_);
    std::ranges::sort(cells, {}, &JigsawCell::getCellId);
    return cells;
}

// Never returns null; an unknown id is refused.
JigsawCell* Bot::piece(int id) const {
    for (JigsawCell* cell : shown<JigsawCell>(driver_))
        if (cell->getCellId() == id)
            return cell;
    throw drive::Refusal("there is no piece " + std::to_string(id));
}

JigsawGameBoard* Bot::board() const {
    const std::vector<JigsawGameBoard*> boards = shown<JigsawGameBoard>(driver_);
    if (boards.empty())
        throw drive::Refusal("no jigsaw level is on screen");
    return boards.front();
}

} // namespace jigsaw
