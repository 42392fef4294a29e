/*
 * Draws one candidate board for each call, from a drawing or from short strokes that a symmetry
 * repeats. Pictures and letters are centred first and then given ice and corner pieces; frames and
 * ornaments grow from strokes, and later strokes go in where there is room around them. Every
 * choice comes from the dice passed in, so the number and order of draws are part of the result:
 * one draw more or less changes all boards after it. Whether a board is playable or new is left to
 * the caller.
 */
#include "challenge/Designs.h"

#include "Dice.h"
#include "challenge/Drawings.h"

#include <algorithm>
#include <utility>

namespace levels::challenge {

namespace {

using Stroke = std::vector<Spot>;
using enum Material;

constexpr int kHalf = Figure::kSide / 2;

// The two materials of a figure: the body covers most of it, the accent its marked squares.
struct Palette {
    Material body;
    Material accent;
};

// The shapes below are a top left corner, or the upper half of one; the symmetry supplies the rest.

const std::vector<Stroke> kCorners = {
    {}, {{0, 0}}, {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 1}}, {{0, 4}}, {{0, 0}, {0, 4}},
};

// Squares are x, then y. designFrame picks single squares out of a ring, so no entry may be empty,
// unlike in the lists above and below.
const std::vector<Stroke> kRings = {
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
    {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
    {{1, 1}, {2, 0}, {3, 0}, {4, 0}},
    {{2, 2}, {2, 1}, {3, 1}, {4, 1}},
    {{2, 2}, {3, 1}, {4, 0}},
    {{1, 1}, {2, 1}, {3, 0}, {4, 0}},
    {{2, 2}, {3, 2}, {3, 1}, {4, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}},
    {{1, 1}, {2, 1}, {3, 1}, {3, 0}, {4, 0}},
    {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2}},
    {{1, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}},
    {{2, 2}, {3, 2}, {4, 2}, {4, 1}},
};

// The empty entry leaves the middle bare, as it passes the test for room and paints nothing.
const std::vector<Stroke> kEmblems = {
    {},
    {{4, 4}},
    {{4, 3}},
    {{3, 3}},
    {{4, 4}, {4, 3}},
    {{4, 4}, {3, 3}},
    {{3, 3}, {4, 3}},
    {{4, 4}, {3, 3}, {2, 2}},
};

// Offsets from a starting square, which anyStroke turns, flips and moves into place.
const std::vector<Stroke> kStrokes = {
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
    {{0, 0}, {1, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}},
};

Material anyIce(Dice& dice) {
    return dice.oneIn(3) ? ThickIce : Ice;
}

// Thick ice never covers the larger part.
Palette anyPalette(Dice& dice) {
    // Wood with ice is listed twice and so takes two of the five places in the draw.
    return dice.pick<Palette>({{Wood, Ice}, {Wood, Ice}, {Wood, ThickIce}, {Ice, Wood}, {Ice, ThickIce}});
}

void paint(Figure& figure, const Stroke& stroke, Material material, Symmetry symmetry) {
    for (Spot spot : stroke)
        figure.set(spot, material, symmetry);
}

// Looks at the whole stroke with all its images before anything is painted, so its own squares
// cannot get in each other's way. A square off the board fails before its images are looked at.
bool hasRoomFor(const Figure& figure, const Stroke& stroke, Symmetry symmetry) {
    return std::ranges::all_of(stroke, [&](Spot spot) {
        return Figure::contains(spot) && std::ranges::all_of(imagesOf(spot, symmetry), [&](Spot at) {
                   return figure.isClearAround(at);
               });
    });
}

void paintWhereRoom(Figure& figure, const Stroke& stroke, Material material, Symmetry symmetry) {
    if (hasRoomFor(figure, stroke, symmetry))
        paint(figure, stroke, material, symmetry);
}

void decorateCorners(Figure& figure, Dice& dice) {
    // Drawn in a statement of its own, because C++ leaves the order of function arguments open and
    // the two draws could otherwise change places.
    const Stroke& corner = dice.pick(kCorners);
    paintWhereRoom(figure, corner, dice.pick({Wood, Ice, ThickIce}), Symmetry::Cross);
}

// Freezes the highest block of every column.
void addSnowCap(Figure& figure, Material ice) {
    std::array<bool, Figure::kSide> capped{};
    for (Spot spot : kSpots)
        if (figure.at(spot) != Empty && !std::exchange(capped[spot.x], true))
            figure.set(spot, ice);
}

// The drawing needs at least one row, rows of equal length, and a size that fits the board. An odd
// remainder goes to the right and to the top: with three columns to spare one is on the left, with
// three rows to spare two are above. Marks other than body and accent leave the square empty.
Figure centred(const Drawing& drawing, Palette palette) {
    const int width = static_cast<int>(drawing.rows.front().size());
    const int height = static_cast<int>(drawing.rows.size());
    const Spot corner{(Figure::kSide - width) / 2, (Figure::kSide - height + 1) / 2};
    Figure figure;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char mark = drawing.rows[y][x];
            if (mark == Drawing::kBody || mark == Drawing::kAccent)
                figure.set({corner.x + x, corner.y + y},
                           mark == Drawing::kBody ? palette.body : palette.accent);
        }
    }
    return figure;
}

// Turned and flipped at random, and starting in the left half.
Stroke anyStroke(Dice& dice) {
    Stroke stroke = dice.pick(kStrokes);
    const bool upright = dice.oneIn(2);
    // Braces evaluate from left to right, so the draws for x and y keep their order.
    const Spot sign{dice.pick({-1, 1}), dice.pick({-1, 1})};

    const Spot start{dice.between(0, kHalf - 1), dice.between(0, Figure::kSide - 1)};
    for (Spot& spot : stroke) {
        if (upright)
            std::swap(spot.x, spot.y);
        // With upright, signs 1 and -1 and a start of {3, 6}, the offset {2, 0} becomes {0, 2} and
        // lands on {3, 4}. The result may leave the board; hasRoomFor turns such a stroke down.
        spot = {start.x + sign.x * spot.x, start.y + sign.y * spot.y};
    }
    return stroke;
}

} // namespace

Figure designPicture(const Drawing& drawing, Dice& dice) {
    Figure figure = centred(drawing, anyPalette(dice));
    // The cap comes before the corners, so that these keep their own material, and the mirroring
    // comes last and takes everything along.
    if (dice.oneIn(20))
        addSnowCap(figure, anyIce(dice));
    decorateCorners(figure, dice);
    return dice.oneIn(2) ? figure.mirrored() : figure;
}

Figure designLetter(const Drawing& letter, Dice& dice) {
    Figure figure = centred(letter, {Wood, Wood});
    // One character for each row from the top, with a star where the letter freezes: "......***."
    // freezes rows 6 to 8.
    const std::string_view frozenRows =
        dice.pick<std::string_view>({".**.......", ".***......", "......***.", ".*......*.", "....**...."});
    const Material ice = anyIce(dice);
    for (Spot spot : kSpots)
        if (figure.at(spot) != Empty && frozenRows[spot.y] == '*')
            figure.set(spot, ice);
    decorateCorners(figure, dice);
    return figure;
}

Figure designFrame(Dice& dice) {
    constexpr Symmetry symmetry = Symmetry::Kaleidoscope;
    const Stroke& ring = dice.pick(kRings);
    const Palette palette = anyPalette(dice);
    Figure figure;
    paint(figure, ring, palette.body, symmetry);
    figure.set(dice.pick(ring), palette.accent, symmetry);
    // The gap may fall on the accent just set, and then the ring is left in one material.
    if (!dice.oneIn(3))
        figure.set(dice.pick(ring), Empty, symmetry);
    const Stroke& emblem = dice.pick(kEmblems);
    // The ice is drawn even when the emblem finds no room, so the draws that follow do not depend
    // on the outcome.
    paintWhereRoom(figure, emblem, anyIce(dice), symmetry);
    const Stroke& corner = dice.pick(kCorners);
    paintWhereRoom(figure, corner, palette.accent, symmetry);
    return figure;
}

Figure designOrnament(Symmetry symmetry, Dice& dice) {
    constexpr int kTries = 30;
    // A goal and not a limit: the last stroke with its images may overshoot it, and the tries may
    // run out before it is reached.
    const int wantedBlocks = dice.between(22, 32);
    // Wood and ice are both in the list, so whatever the shuffle, three painted strokes have used
    // each of them. `painted` counts accepted strokes, and a rejected one does not use up a
    // material.
    std::vector<Material> materials{Wood, Ice, dice.pick({Wood, ThickIce})};
    dice.shuffle(materials);

    Figure figure;
    std::size_t painted = 0;
    for (int i = 0; i < kTries && figure.blockCount() < wantedBlocks; ++i)
        if (const Stroke stroke = anyStroke(dice); hasRoomFor(figure, stroke, symmetry))
            paint(figure, stroke, materials[painted++ % materials.size()], symmetry);
    return figure;
}

} // namespace levels::challenge
