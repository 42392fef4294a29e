// The kinds of daily board. Each call gives one variation; whether it is fit to play is the caller's to
// judge.
#pragma once

#include "challenge/Figure.h"

namespace levels {
class Dice;
}

namespace levels::challenge {

struct Drawing;

// The drawing in the middle, its body and accents of different materials, and ornaments in free corners.
Figure designPicture(const Drawing& drawing, Dice& dice);
// The letter in the middle, partly frozen, between ornaments.
Figure designLetter(const Drawing& letter, Dice& dice);
// A ring with gates in it, round an emblem.
Figure designFrame(Dice& dice);
// A few strokes that keep clear of one another, repeated by the symmetry.
Figure designOrnament(Symmetry symmetry, Dice& dice);

} // namespace levels::challenge
