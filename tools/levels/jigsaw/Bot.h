// Plays the jigsaw level on screen with touches alone. It reads off the pieces where they belong, as a player
// with the solution at hand would. What cannot be done throws drive::Refusal.
#pragma once

#include "engine/core/Geometry.h"
#include "jigsaw/JigsawInfo.h"

namespace drive {
class Driver;
}
class JigsawCell;
class JigsawGameBoard;
class JigsawGameLayer;

namespace jigsaw {

// The middle of one of its squares: the middle of a bent piece may be empty.
engine::Vec2 gripOf(const JigsawCell* cell);

class Bot {
public:
    explicit Bot(drive::Driver& driver) : driver_(driver) {}

    // Starts the game if need be, and returns when the level's intro is over.
    void open(int level);
    // Takes the pieces home, the last first, so that a long tray has to be scrolled.
    void solve();
    // The pieces that `solve` takes home, in its order.
    std::vector<int> awayFromHome() const;
    bool isSolved() const;

    // From the tray or from the board, to its home or to any place. They return when all has come to rest.
    void place(int id);
    void place(int id, GridPos place);
    // Leaves the finger down and the piece lifted, and returns where the finger is.
    engine::Vec2 pickUp(int id);
    // Where the finger must be for the lifted piece to hang over that place.
    engine::Vec2 aim(int id, GridPos place) const;

    // In ascending id.
    std::vector<JigsawCell*> pieces() const;
    JigsawCell* piece(int id) const;
    JigsawGameBoard* board() const;

private:
    void scrollTo(const JigsawCell* cell);

    drive::Driver& driver_;
};

} // namespace jigsaw
