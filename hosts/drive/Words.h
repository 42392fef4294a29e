// The arguments of a command, taken from the left. One that is absent or malformed throws Refusal.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/java/Java.h"

#include <string_view>

namespace drive {

class Words {
public:
    explicit Words(std::string_view line);

    bool isEmpty() const { return rest_.empty(); }
    // Whether just a pair of numbers is left.
    bool isPoint() const;

    // `what` names the argument in a refusal.
    std::string_view word(const char* what);
    std::string_view rest(const char* what);
    double number(const char* what, double least, double most);
    engine::Vec2 point();
    // The rest of the line as a JSON boolean, number or string; null is the void value.
    engine::JavaValue json();
    void end() const;

private:
    std::string_view rest_;
};

} // namespace drive
