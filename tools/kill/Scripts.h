// What the player does in each mode, from the home screen to the prize at the end. The same seed gives the
// same frames, which is how a killed run is compared with one that lived.
#pragma once

#include <functional>
#include <span>

namespace drive {
class Driver;
}
namespace tour {
class Visitor;
}

namespace killtest {

struct Script {
    const char* mode;
    void (*play)(tour::Visitor&);
    // Opens the game that was left, as the player would. Null for a mode that keeps none.
    void (*resume)(tour::Visitor&);
};

std::span<const Script> scripts();

// The moments that scripts pass, by name, so that kills can be aimed at what follows one of them. A script
// tells the listener, if there is one, as it passes.
void listenForMoments(std::function<void(const char* moment)> listener);

// The date and the Java part, for every run.
void setUpDevice(drive::Driver& driver);
// A player with coins and powers, one day short of a cup and one level short of an event's chest.
void setUpPlayer(drive::Driver& driver);

} // namespace killtest
