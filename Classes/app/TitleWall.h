// What the splash and the loading view stand in front of: the wall, dressed like the home screen, with the
// game's name hanging on it.
#pragma once

namespace engine {
class Node;
}

// Fills `screen`. The name's middle is `logoY` above its lower edge.
void addTitleWall(engine::Node* screen, float logoY);
