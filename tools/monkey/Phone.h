// The device and the Java part of a monkey's run. Every frame passes through here, so that a report can
// arrive at any moment. While the phone is moody, its ads, its consent form and its game services answer
// late, twice or never.
#pragma once

#include "Dice.h"
#include "engine/java/Java.h"
#include "monkey/Diary.h"

#include <map>

namespace drive {
class Driver;
}

namespace monkey {

class Phone {
public:
    Phone(drive::Driver& driver, levels::Dice& dice, Diary& diary);
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;
    ~Phone();

    void frames(int count);
    // Those that the game has run; none passes in the background.
    long frameCount() const { return frame_; }

    // What it has already forgotten stays forgotten.
    void setMoody(bool moody) { moody_ = moody; }
    // Decides anew which ads are loaded, whether there is a network and a sign-in, and whether frames are
    // even.
    void changeWeather();
    // A report that nothing has asked for.
    void blurt();

    void visitBackground();
    // By seconds or by years, either way.
    void jumpClock();
    // Ends the game, if it runs, and starts it. The remote settings may have changed meanwhile.
    void restart();

private:
    void listen();
    void showAd(const char* report);
    void owe(const char* report, engine::JavaValue argument = {});
    void schedule(int delay, std::function<void()> deed);
    void deliver(const std::string& report, const engine::JavaValue& argument = {});
    void announceEvent();

    drive::Driver& driver_;
    levels::Dice& dice_;
    Diary& diary_;
    long frame_ = 0;
    bool moody_ = true;
    bool stutters_ = false;
    // By the frame at which each is due.
    std::multimap<long, std::function<void()>> agenda_;
};

} // namespace monkey
