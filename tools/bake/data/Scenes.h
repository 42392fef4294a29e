// Bakes scenes/ into scene files.
#pragma once

namespace bake {

struct Bakery;

// The art and the particles must be baked first.
void bakeScenes(Bakery& bakery);

} // namespace bake
