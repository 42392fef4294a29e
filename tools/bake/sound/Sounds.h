// Bakes the recipes of sounds/ into MP3 files.
#pragma once

#include "sound/Instruments.h"

namespace bake {

struct Bakery;
class Json;

Samples synthesise(const Json& recipe);
void bakeSounds(Bakery& bakery);

} // namespace bake
