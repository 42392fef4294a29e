// The monkey's hands. Unlike the bots it waits for nothing and holds on to no node: it looks, decides, and
// goes through with the gesture whatever becomes of the screen meanwhile.
#pragma once

#include "engine/input/Touch.h"
#include "monkey/Phone.h"
#include "monkey/Sight.h"

namespace monkey {

class Player {
public:
    enum class Skill { Careful, Casual, Careless };
    // Runs while the piece hangs over its place.
    using Interlude = std::function<void()>;

    Player(drive::Driver& driver, Phone& phone, levels::Dice& dice, Diary& diary)
        : driver_(driver), phone_(phone), dice_(dice), diary_(diary) {}

    // No frame follows, so that several can fall into one.
    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void liftAllFingers();
    void tap(engine::Vec2 point, int finger = 0);
    void tap(const Sight::Button& button, int finger = 0);
    void drag(engine::Vec2 from, engine::Vec2 to, const Interlude& interlude = {});
    void back();

    // Tries a move in whichever game is on the screen. True when a piece was placed.
    bool move(Skill skill, const Interlude& interlude = {});

    engine::Vec2 anywhere();

private:
    bool moveOnBoard(Skill skill, const Interlude& interlude);
    bool moveInJigsaw(const std::vector<JigsawCell*>& pieces, Skill skill, const Interlude& interlude);

    drive::Driver& driver_;
    Phone& phone_;
    levels::Dice& dice_;
    Diary& diary_;
    std::map<int, engine::Vec2> fingers_;
};

// The bomb waits in the tray, or the pieces wait to be turned.
bool isPowerOn();
// "classic", "challenge" or "event": the one that the game screen plays.
std::string boardMode();

} // namespace monkey
