// What a power button and its reward dialog agree on.
#pragma once

#include "engine/core/Geometry.h"

// What the player gives for one more power.
enum class gainType {
    Video = 0,
    ShopEntry = 1, // coins; the good's id names an entry of the shop table
    Coins = 2,     // coins; the good's id is the price
};

// Where the dialog puts what the button hands it.
struct OfferLayout {
    // Subtracted from the middle of the text box.
    engine::Vec2 tipOffset{0, 0};
    // Only its height counts.
    engine::Vec2 signPosition{0, 0};
};
