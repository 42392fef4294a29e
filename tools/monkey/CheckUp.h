// The proof that the game is not locked. A patient player with one finger plays on in the game that is on the
// screen, finds the way home without ending the application, and makes a move in the classic game.
// Meanwhile the phone answers what it is asked.
#pragma once

#include "monkey/Player.h"

#include <stdexcept>

namespace monkey {

// The game has broken one of its promises.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

class CheckUp {
public:
    // `glance` is how the player looks at the screen. What the player tries is noted in the diary.
    CheckUp(Phone& phone, Player& player, levels::Dice& dice, Diary& diary, std::function<Sight()> glance);
    ~CheckUp();

    // These throw Fault. Outside a game the first has nothing to prove.
    void canPlayOn();
    void canGetHomeAndPlay();

private:
    // Takes steps until one returns true; a Fault tells what they tried.
    void persist(const char* aim, const std::function<bool(const Sight&)>& step);
    bool playOn(const Sight& sight);
    bool headHome(const Sight& sight);
    bool playClassic(const Sight& sight);

    bool tryMove();
    void leaveFrontLayer(const Sight& sight);
    void tapAnywhere();
    bool tapOneOf(const Sight& sight, std::initializer_list<std::string_view> names);
    // What the diary has noted since it held these counts, the most frequent first.
    std::string triedSince(const std::map<std::string, long>& counts) const;

    Phone& phone_;
    Player& player_;
    levels::Dice& dice_;
    Diary& diary_;
    std::function<Sight()> glance_;
    int failedMoves_ = 0;
};

} // namespace monkey
