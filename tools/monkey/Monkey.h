// A seeded player who means no good: real moves in all four modes and taps on real buttons, mixed with
// whatever fingers and a phone can do at the wrong moment. The same seed gives the same run. When the game
// breaks a promise, it throws Fault.
//
//     monkey::Monkey monkey(driver, seed);
//     monkey.inventOwner();
//     monkey.run(50'000);
#pragma once

#include "monkey/CheckUp.h"

namespace monkey {

class Monkey {
public:
    Monkey(drive::Driver& driver, std::uint32_t seed);

    // Before the first start: a device, a date and saves. Without it, the driver is taken as it is.
    std::string inventOwner();
    // Acts for at least that many frames, with check-ups on the way and at the end.
    void run(long frames);
    // One gesture or mishap, and the pause after it. Starts the game if it is not running, or has quit.
    void act();
    void checkUp();

    long frameCount() const { return phone_.frameCount(); }
    Diary& diary() { return diary_; }

private:
    // For a while the monkey plays a game through, explores the menus, or runs riot.
    struct Mood {
        Player::Skill skill = Player::Skill::Casual;
        // Of a hundred acts.
        int mischief = 0;
        int buttonsInGame = 0;
        long until = 0;
    };

    CheckUp beginCheckUp();
    Sight glance();
    void noteArrivals(const Sight& sight);
    void changeMood();
    bool chance(int percent) { return dice_.between(1, 100) <= percent; }
    void behave(const Sight& sight);
    const Sight::Button& leastTapped(const std::vector<Sight::Button>& buttons);

    // --- Mischief.cpp

    void misbehave(int finger);
    void abuseFingers(int finger);
    void abusePhone();
    engine::Vec2 temptingPoint();
    void tapTwo(int finger);
    void pressAndBack(int finger);
    void hammer(int finger);
    void swipe(int finger);

    drive::Driver& driver_;
    levels::Dice dice_;
    Diary diary_;
    Phone phone_;
    Player player_;
    Mood mood_;
    // As they were at the last glance.
    std::vector<std::string> layers_;
    bool gameHadEnded_ = false;
    engine::Vec2 lastTap_{0, 0};
};

} // namespace monkey
