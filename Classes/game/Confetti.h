// The shower that greets a record or a reached goal.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// It removes itself when the last piece has fallen. Null without a parent or the particle file.
engine::Node* throwConfetti(engine::Node* parent, engine::Vec2 position, int zOrder);
