// Plays the game on the screen as a player would: it looks at board and tray, chooses a move and drags the
// piece there with a finger. It uses no powers and takes no revive. What cannot be done throws
// drive::Refusal.
//
//     bot::openChallenge(driver, "2024,3,5", seed);
//     const bot::Outcome outcome = bot::Bot(driver, bot::planner()).playToEnd();
#pragma once

#include "bot/Strategy.h"
#include "engine/core/Geometry.h"

namespace drive {
class Driver;
}

namespace bot {

enum class State { Playing, Won, Lost };

struct Outcome {
    // Playing when the moves ran out first. A classic game is never won.
    State state = State::Playing;
    int moves = 0;
    int score = 0;

    bool won() const { return state == State::Won; }
};

class Bot {
public:
    explicit Bot(drive::Driver& driver, Strategy strategy = greedy());

    static State state();

    // Stops at the moment of the win or the loss, before any dialog.
    Outcome playToEnd(int mostMoves = 1000);
    // One move of its own choice; false when the game has ended.
    bool step();
    // The moves that the hand shows, up to the first deal of the real game.
    void playTutorial();

    // Waits for the tray, drags the piece, lets go and waits until lines are cleared or the piece is back.
    // False when the board would not take it.
    bool play(const Move& move);
    // The same in two halves, for a look at the piece while it hangs over the board.
    void hold(const Move& move);
    bool release();
    // Where the finger is, or was last.
    engine::Vec2 finger() const { return finger_; }

private:
    void waitForTray();
    void pickUp(int slot);

    drive::Driver& driver_;
    Strategy strategy_;
    int slot_ = 0;
    engine::Vec2 finger_{0, 0};
};

} // namespace bot
