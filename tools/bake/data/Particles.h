// Bakes particles/ into property lists.
#pragma once

namespace bake {

struct Bakery;

// The art must be baked first.
void bakeParticles(Bakery& bakery);

} // namespace bake
