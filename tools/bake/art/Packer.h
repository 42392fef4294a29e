// Arranges pictures on one texture, upright and untrimmed. Their edges are extruded, so that filtering
// never blends in a neighbour.
#pragma once

#include "art/Bitmap.h"

namespace bake {

struct Packing {
    struct Place {
        int x, y, width, height;
    };

    Bitmap texture;
    // In the order of the pictures.
    std::vector<Place> places;
};

// Throws when they do not fit the largest texture that phones are sure to have.
Packing pack(const std::vector<Bitmap>& pictures);

} // namespace bake
