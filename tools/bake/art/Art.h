// Bakes art/ into image files, sheets and bitmap fonts.
#pragma once

namespace bake {

struct Bakery;

// Also fills the bakery's list of frames.
void bakeArt(Bakery& bakery);

} // namespace bake
