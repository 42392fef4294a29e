// Changes to the look of a node. Without the node or a frame that it needs, each does nothing and returns
// null.
#pragma once

#include <string_view>

namespace engine {
class LoadingBar;
class Node;
class ProgressNode;
class Sprite;
class SpriteFrame;
} // namespace engine

namespace kelbu {

void setSpriteGray(engine::Sprite* sprite, bool gray);

// Puts a bar that fills from the bottom in the place of `bar`. Without a frame it keeps the bar's picture.
engine::ProgressNode* replaceBarToVertical(engine::LoadingBar* bar, engine::SpriteFrame* frame = nullptr);

// A light sweeps across the node, seen only over the opaque pixels of the stencil. It replaces the node's
// earlier shine. Times are seconds; returns the light.
engine::Sprite* createSlashOnNode(engine::Node* node, std::string_view stencilFrame,
                                  std::string_view lightFrame, float sweepTime, float blinkTime, bool repeat,
                                  float pauseAfter, float delayBefore);

} // namespace kelbu
