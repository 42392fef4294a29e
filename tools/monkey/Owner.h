// Whose phone it is: a screen, a language and a region, and the saves of a newcomer or of somebody who has
// come far, rich or poor.
#pragma once

#include "Dice.h"

#include <string>

namespace drive {
class Driver;
}

namespace monkey {

// Before the first start. Returns a description.
std::string inventOwner(drive::Driver& driver, levels::Dice& dice);

} // namespace monkey
