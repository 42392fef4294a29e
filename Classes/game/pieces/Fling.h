// How a square leaves the game: tossed up and aside, it tumbles off the bottom of the screen and goes back to
// the pool.
#pragma once

namespace engine {
class Action;
class Node;
} // namespace engine

class Grid;

// Gives the node another parent without moving it on the screen. Without a parent it stays where it is.
void moveKeepingPlace(engine::Node* node, engine::Node* parent, int zOrder);

// To the left for a direction below 0, to the right above 0, and to either side for 0. It rises by a height
// between the two given.
void fling(Grid* square, int direction, float lowestRise, float highestRise);

// The last step of a square's animation.
engine::Action* returnToPool(Grid* square);
