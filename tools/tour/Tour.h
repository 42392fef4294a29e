// A walk through every screen and dialog of the game, in one run. The routes are in Routes.h.
#pragma once

#include "tour/Routes.h"
#include "tour/Visitor.h"

#include <span>

namespace tour {

// The device's codes of the languages that the game speaks; "tw" stands for traditional Chinese.
std::span<const char* const> languages();

class Tour {
public:
    // Called at each stop, with the screen as it is to be seen. It may draw, but should not step frames.
    using Look = std::function<void(const Route&, const Stop&)>;

    // The driver is not running yet, and its folder is empty.
    Tour(drive::Driver& driver, Look look, std::string_view language = "en");

    // The routes that can be walked again and again.
    static std::vector<Route> modeRoutes();

    // The first launch, and then one round.
    void walkAll();
    void walkRound();
    // Ends on the home screen. A stop that cannot be reached ends the route, and is noted.
    void walk(const Route& route);

    // The stops that were not reached, and every asset and text that was asked for in vain.
    std::vector<std::string> faults() const;

private:
    void goHome();

    Visitor visitor_;
    Look look_;
    std::vector<std::string> unreached_;
};

} // namespace tour
