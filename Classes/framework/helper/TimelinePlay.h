// Runs a scene file's timeline on a node built from the same file. Without the node or the timeline nothing
// happens. An empty name, and for a single play an empty range, mean the whole timeline.
#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Node;
class Timeline;
} // namespace engine

void playLooped(engine::Node* node, engine::Timeline* timeline, std::string_view animation = {});
void playLooped(engine::Node* node, engine::Timeline* timeline, int firstFrame, int lastFrame);

void playOnce(engine::Node* node, engine::Timeline* timeline, std::string_view animation,
              std::function<void()> onEnd);
void playOnce(engine::Node* node, engine::Timeline* timeline, int firstFrame, int lastFrame,
              std::function<void()> onEnd);
