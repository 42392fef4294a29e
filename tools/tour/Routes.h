// Where the tour goes. A route begins on the home screen and leads from stop to stop by touches; what would
// take hours to earn (a record, a late level, a board about to be lost) is arranged on the way. A route
// arranges all that it needs, so that it can be walked alone, and again.
#pragma once

#include <functional>
#include <vector>

namespace tour {

class Visitor;

struct Stop {
    const char* name;
    // The stop is reached when a node of this name, picture or class is to be seen,
    const char* landmark;
    // and is looked at this many seconds later.
    double pause;
    // From the stop before.
    std::function<void(Visitor&)> way;
};

struct Route {
    const char* name;
    std::vector<Stop> stops;
};

// This one begins before the game runs, in an empty folder, and so can be walked only once.
Route firstLaunchRoute();

Route homeRoute();
Route classicRoute();
Route challengeRoute();
Route eventRoute();
Route jigsawRoute();

} // namespace tour
