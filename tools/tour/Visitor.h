// The player who takes the tour: a driver that waits for what it is about to touch. A node is named by its
// name, its picture or its class. What cannot be done throws drive::Refusal.
#pragma once

#include "bot/Bot.h"
#include "drive/Driver.h"

namespace tour {

class Visitor {
public:
    explicit Visitor(drive::Driver& driver) : driver(driver), player(driver) {}

    bool sees(std::string_view what) const;
    void waitFor(std::string_view what);
    void waitUntil(const std::function<bool()>& condition, std::string_view description);

    // Waits for it, taps it, and leaves the game a moment to answer.
    void tap(std::string_view what);
    // The same for one of several that are called alike, counted in drawing order.
    void tap(std::string_view what, int index);
    void back();
    // Moves a finger across the middle of the screen, by that much.
    void swipe(engine::Vec2 distance);
    // The video that has been asked for is watched to its end.
    void watchVideo();

    drive::Driver& driver;
    bot::Bot player;

private:
    std::vector<engine::Vec2> placesOf(std::string_view what) const;
};

} // namespace tour
