// Coins on their way into a coin bar, and the count that follows them. Only the show: the caller pays.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class BitmapLabel;
class Node;
} // namespace engine

// The coins pop up one after another, 0.1 s apart, and each lands 0.6 s after it appeared.
struct CoinFlight {
    // For copies of a bar's own coin, that sprite's pictureName().
    std::string picture;
    // In the space of the node that the coins are added to.
    engine::Vec2 from;
    engine::Vec2 to;
    int count = 5;
    // The second control point of the arc, from its start.
    engine::Vec2 bend{-100, 300};
    // Degrees that a coin turns on its way.
    float spin = 0;
    // For each coin; see `lightBurst`.
    std::function<void()> onLanding;
};

// False, and no coin flies, when the picture is missing.
bool flyCoins(engine::Node* parent, const CoinFlight& flight);

// A landing: a burst of light at a point of `parent`, or in its middle, for as long as that node exists.
std::function<void()> lightBurst(engine::Node* parent, engine::Vec2 position, int zOrder);
std::function<void()> lightBurst(engine::Node* parent, int zOrder);

// In place of the label's other actions: waits, counts for 0.4 s, then calls `onCounted`. Without a label,
// that call comes at once.
void countCoins(engine::BitmapLabel* label, float delay, int from, int to,
                std::function<void()> onCounted = {});
