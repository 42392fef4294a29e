/*
 * Turns what a player wants into touches and key presses, with the phone's frames passing between
 * them. Every touch goes through touch(), which remembers in fingers_ who is down. move() finds
 * out which kind of game is running, lets a bot or the dice choose, and drags the piece. Other
 * things can happen during a drag, so pieces are held weakly and looked at again before success is
 * reported.
 */
#include "monkey/Player.h"

#include "bot/Strategy.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/board/Tutorial.h"
#include "game/powers/BombPower.h"
#include "game/tray/TouchBoard.h"
#include "jigsaw/Bot.h"
#include "jigsaw/JigsawCell.h"

using namespace engine;

namespace monkey {

namespace {

constexpr int kLiftFrames = 13;
constexpr int kSettleFrames = 5;
constexpr float kLongestSwipe = 300;

std::optional<bot::Move> chooseMove(Player::Skill skill, levels::Dice& dice) {
    // In the tutorial the skill does not matter: the middle slot goes to the gap of the current
    // step.
    if (!GameData::getInstance()->getIsToturialGuided()) {
        const Pos gap = tutorialStep(GameLayerData::getIntance()->getTutorialStep()).gap;
        return bot::Move{1, gap.row, gap.col};
    }
    const bot::Position position = bot::Position::current();
    if (skill != Player::Skill::Careless)
        return skill == Player::Skill::Careful ? bot::planner(1)(position) : bot::greedy()(position);
    // A careless player takes any move that fits, each as likely as the next, and none when
    // nothing fits.
    std::vector<bot::Move> moves;
    position.forEachMove([&](const bot::Move& move) { moves.push_back(move); });
    return moves.empty() ? std::nullopt : std::optional(dice.pick(moves));
}

const Node* bombInTray() {
    for (Node* child : GameLayerData::getIntance()->getTouchBoard()->children())
        if (dynamic_cast<BombPower*>(child))
            return child;
    return nullptr;
}

bool isHome(const JigsawCell* piece) {
    // A piece put down on a wrong square is not home and still counts as loose.
    return piece->isLocked() || (piece->getIsPlace() && piece->getPlacePos() == piece->getOriginalPos());
}

} // namespace

bool isPowerOn() {
    const TouchBoard* tray = GameLayerData::getIntance()->getTouchBoard();
    // The tray is tested first because bombInTray() uses it without asking.
    return tray && (bombInTray() || std::ranges::any_of(tray->getNextCellsVec(), &Cell::getWaitRotate));
}

std::string boardMode() {
    // Indexed by the value of the game mode, so the names must keep the order of that enum.
    constexpr const char* kNames[] = {"classic", "challenge", "event"};
    return kNames[static_cast<int>(GameData::getInstance()->getGameMode())];
}

void Player::touch(TouchPhase phase, Vec2 point, int finger) {
    constexpr const char* kPhases[] = {"down", "move", "up", "cancel"};
    if (diary_.trace)
        diary_.trace(
            format("    %s %.0f %.0f %d", kPhases[static_cast<int>(phase)], point.x, point.y, finger));
    // Kept up even when the game has quit. A drag that was cut off still clears its finger, though
    // the stage no longer hears of it.
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved)
        fingers_[finger] = point;
    else
        fingers_.erase(finger);
    if (!driver_.hasQuit())
        stage().touch(phase, finger, point);
}

void Player::liftAllFingers() {
    // touch() erases from fingers_, so the loop walks over a copy that has been moved out.
    for (const auto& [finger, point] : std::exchange(fingers_, {}))
        touch(TouchPhase::Ended, point, finger);
}

void Player::tap(Vec2 point, int finger) {
    touch(TouchPhase::Began, point, finger);
    phone_.frames(dice_.between(0, 4));
    touch(TouchPhase::Ended, point, finger);
}

void Player::tap(const Sight::Button& button, int finger) {
    // leastTapped() counts these notes, so the wording must stay the same in both places.
    diary_.note("tap " + button.layer + ' ' + button.name);
    tap(button.box.middle(), finger);
}

void Player::drag(Vec2 from, Vec2 to, const Interlude& interlude) {
    touch(TouchPhase::Began, from);
    // In rotate mode a finger must move before the piece rises.
    touch(TouchPhase::Moved, from + Vec2{0, 20});
    phone_.frames(kLiftFrames);
    // The piece crosses a random point before it reaches its target, one frame each.
    for (const Vec2& point : {anywhere(), to}) {
        touch(TouchPhase::Moved, point);
        phone_.frames(1);
    }
    // The finger still holds the piece over its target here, so whatever the interlude does
    // happens in the middle of a drag.
    if (interlude)
        interlude();
    touch(TouchPhase::Ended, to);
}

void Player::back() {
    diary_.note("back key");
    stage().pressKey(Key::Back);
    phone_.frames(dice_.between(0, 3));
    stage().releaseKey(Key::Back);
}

Vec2 Player::anywhere() {
    const Size screen = driver_.screenSize();
    // Drawn in a statement of its own: the order in which arguments are evaluated is not fixed,
    // and a seed must give the same point everywhere.
    const int x = dice_.between(0, static_cast<int>(screen.width));
    return Vec2(x, dice_.between(0, static_cast<int>(screen.height)));
}

bool Player::move(Skill skill, const Interlude& interlude) {
    if (!GameLayerData::getIntance()->isInitLayersFinish())
        return moveInJigsaw(Sight::now().jigsawPieces, skill, interlude);
    // A bomb in the tray goes first. It is thrown anywhere and returns false, since no piece has
    // been placed.
    if (const Node* bomb = bombInTray()) {
        diary_.note("bomb thrown");
        drag(bomb->worldPosition(), anywhere(), interlude);
        return false;
    }
    return moveOnBoard(skill, interlude);
}

bool Player::moveOnBoard(Skill skill, const Interlude& interlude) {
    const GameLayerData& game = *GameLayerData::getIntance();
    const std::optional<bot::Move> move = chooseMove(skill, dice_);
    if (!move)
        return false;
    // The drag may destroy the piece, and the weak pointer then turns null.
    const Weak<Cell> piece = game.getTouchBoard()->getNextCellsVec()[move->slot];
    const Vec2 place = GameBoard::getPositionByRowCol(move->row, move->col) - piece->origin();
    const bool wasThere = piece->isVisible();
    const int kind = piece->getType();
    const auto isLastPiece = [&] {
        return std::ranges::count_if(game.getTouchBoard()->getNextCellsVec(), &Cell::isVisible) == 1;
    };
    // After the last piece the tray is dealt anew, and this slot may show the same type again.
    // Only the number of visible pieces then tells: one before, three after a full deal.
    const bool dealsAgain = isLastPiece();

    // A lifted piece floats away from the finger, so the finger aims beside the target by that
    // offset.
    drag(piece->worldPosition(), game.getGameBoard()->toWorld(place) - TouchBoard::liftOffset(*piece),
         interlude);
    // Judged at the release, before more frames pass. A piece that went back to its slot is
    // visible, of the same type and as alone as before, so it does not count.
    const bool placed = wasThere && piece && piece->isInScene() &&
                        (!piece->isVisible() || piece->getType() != kind || (dealsAgain && !isLastPiece()));
    if (placed)
        diary_.note("move " + boardMode());
    phone_.frames(dice_.between(0, kSettleFrames));
    return placed;
}

bool Player::moveInJigsaw(const std::vector<JigsawCell*>& pieces, Skill skill, const Interlude& interlude) {
    std::vector<JigsawCell*> loose = pieces;
    // A careless player may also pull at pieces that are already home.
    if (skill != Skill::Careless)
        std::erase_if(loose, isHome);
    if (loose.empty())
        return false;

    const Rect screen({}, driver_.screenSize());
    std::vector<JigsawCell*> inReach = loose;
    std::erase_if(inReach, [&](const JigsawCell* piece) { return !screen.contains(jigsaw::gripOf(piece)); });
    // With every loose piece off the screen, one swipe brings the first nearer and no move is
    // made. With the middle at 360 and the piece at 900, the distance of -540 is cut to -300; the
    // next call can do the rest.
    if (inReach.empty()) {
        const Vec2 grip = jigsaw::gripOf(loose.front()), from{screen.middle().x, grip.y};
        touch(TouchPhase::Began, from);
        for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}) {
            touch(phase, from + Vec2{std::clamp(from.x - grip.x, -kLongestSwipe, kLongestSwipe), 0});
            phone_.frames(1);
        }
        return false;
    }

    const Weak<JigsawCell> piece = dice_.pick(inReach);
    GridPos place = piece->getOriginalPos();
    // The square of a random piece, so mostly the wrong one.
    if (skill == Skill::Careless)
        place = dice_.pick(pieces)->getOriginalPos();
    drag(jigsaw::gripOf(piece), jigsaw::Bot(driver_).aim(piece->getCellId(), place), interlude);
    phone_.frames(dice_.between(0, 2 * kLiftFrames));
    // Lying on any square counts as placed, also on a wrong one; a piece that is gone does not.
    const bool placed = piece && piece->getIsPlace();
    if (placed)
        diary_.note("move jigsaw");
    return placed;
}

} // namespace monkey
