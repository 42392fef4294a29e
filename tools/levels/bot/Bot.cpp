/*
 * Plays the game by touch, as a finger would, with moves chosen by a strategy. playToEnd repeats
 * step, which waits for the tray, hands the current position to the strategy and plays the answer
 * through hold and release. hold leaves the finger down and keeps its place and the slot in
 * finger_ and slot_, so release must come after it. What the bot cannot go on from is thrown as
 * drive::Refusal.
 */
#include "bot/Bot.h"

#include "activity/ActivityGameData.h"
#include "drive/Driver.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/board/Tutorial.h"
#include "game/tray/TouchBoard.h"

using namespace engine;

namespace bot {

namespace {

// 900 frames, the limit for one wait on the tray and for the tries to lift a piece.
constexpr int kPatienceFrames = 15 * 60;
// Long enough for the clear pass that follows a placed piece.
constexpr int kSettleFrames = 5;

template <class Part>
Part& required(Part* part) {
    if (!part)
        throw drive::Refusal("no game is on the screen");
    return *part;
}

GameBoard& board() {
    return required(GameLayerData::getIntance()->getGameBoard());
}

TouchBoard& tray() {
    return required(GameLayerData::getIntance()->getTouchBoard());
}

bool isEventLevel() {
    return GameData::getInstance()->getGameMode() == eGameMode::Events;
}

// At least one piece must be visible, because placed pieces are hidden and a tray with none
// showing has nothing to lift. Hidden pieces must have finished their actions too.
bool isTrayAtRest() {
    const TouchBoard::Pieces& pieces = tray().getNextCellsVec();
    return tray().isReady() && !tray().hasActions() && !tray().parent()->hasActions() &&
           std::ranges::any_of(pieces, &Cell::isVisible) && std::ranges::none_of(pieces, &Cell::hasActions);
}

} // namespace

Bot::Bot(drive::Driver& driver, Strategy strategy) : driver_(driver), strategy_(std::move(strategy)) {}

// A win is tested first, so a game that is both finished and over counts as won. Event levels keep
// their result in ActivityGameData, other modes in GameData.
State Bot::state() {
    const auto* data = GameData::getInstance();
    if (isEventLevel() ? ActivityGameData::getInstance()->result() == ActivityGameData::Result::Won
                       : data->getChallengeFinish())
        return State::Won;
    return data->getIsGameOver() ? State::Lost : State::Playing;
}

// Counts only moves that were placed. If mostMoves runs out first, the state returned is still
// Playing.
Outcome Bot::playToEnd(int mostMoves) {
    Outcome outcome;
    while (outcome.moves < mostMoves && step())
        ++outcome.moves;
    outcome.state = state();
    outcome.score = isEventLevel()
                        ? ActivityGameData::getInstance()->getTargetCache(ActivityGameData::kScoreCode)
                        : GameData::getInstance()->getCurScoreNum();
    return outcome;
}

bool Bot::step() {
    if (state() != State::Playing)
        return false;
    // The position is read only after this wait, so that the strategy does not choose among pieces
    // that are still arriving.
    waitForTray();
    const std::optional<Move> move = strategy_(Position::current());
    if (!move)
        throw drive::Refusal("nothing fits, but the game goes on");
    if (!play(*move))
        throw drive::Refusal("the board refused a piece that fits");
    return true;
}

void Bot::playTutorial() {
    while (!GameData::getInstance()->getIsToturialGuided()) {
        // The step is read anew on each pass, and its piece is taken from slot 1, counted from 0.
        const Pos gap = tutorialStep(GameLayerData::getIntance()->getTutorialStep()).gap;
        if (!play({1, gap.row, gap.col}))
            throw drive::Refusal("the tutorial refused its own move");
    }
    waitForTray();
}

bool Bot::play(const Move& move) {
    hold(move);
    return release();
}

void Bot::waitForTray() {
    for (int frame = 0; !isTrayAtRest(); ++frame) {
        if (frame == kPatienceFrames)
            throw drive::Refusal("the tray does not get ready");
        driver_.frames();
    }
}

// An intro may lie over the tray and take the touch.
void Bot::pickUp(int slot) {
    constexpr int kFramesBetweenTries = 15;
    // Makes up to 900 / 15 = 60 tries. Frames spent inside waitForTray fall under that method's
    // own limit and are not counted here.
    for (int frame = 0; frame < kPatienceFrames; frame += kFramesBetweenTries) {
        waitForTray();
        finger_ = tray().getNextCellsVec().at(slot)->worldPosition();
        driver_.down(finger_);
        // Returns with the finger still down, which hold relies on to drag the piece.
        if (tray().getIsSelSellMoving())
            return;
        driver_.up(finger_);
        driver_.frames(kFramesBetweenTries);
    }
    throw drive::Refusal("the piece cannot be lifted");
}

void Bot::hold(const Move& move) {
    pickUp(slot_ = move.slot);
    const Cell& piece = *tray().getNextCellsVec()[slot_];
    // The offset and origin used below are read from the piece, so its lifting animation has to
    // end first.
    while (piece.hasActions())
        driver_.frames();

    // The piece is first held where it was lifted, off the board, so that it comes onto its cell from outside
    // in one movement, as a player's does.
    const Vec2 reach = TouchBoard::liftOffset(piece);
    driver_.move(finger_ - reach);
    // The held piece sits away from the finger by reach, so the finger aims that much short of the
    // cell. With a reach of (0, 100) and a target at (300, 500), it goes to (300, 400).
    finger_ = board().toWorld(GameBoard::getPositionByRowCol(move.row, move.col) - piece.origin()) - reach;
    driver_.move(finger_);
}

bool Bot::release() {
    driver_.up(finger_);
    // Read before any further frame runs: a placed piece is hidden, but the slot may be filled
    // again and visible once the frames below have passed.
    const bool placed = !tray().getNextCellsVec()[slot_]->isVisible();
    driver_.frames(kSettleFrames);
    // pickUp takes this flag as proof that its touch lifted a piece, so it must have dropped
    // before the next move begins.
    while (tray().getIsSelSellMoving())
        driver_.frames();
    return placed;
}

} // namespace bot
