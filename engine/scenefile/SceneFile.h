// Node trees from scene files (docs/scene-files.md). A malformed file gives a log line and no tree.
#pragma once

#include "engine/core/Bytes.h"

#include <functional>
#include <string_view>

namespace engine {

class Node;

// `onNode` sees every node once it is complete with its children.
Node* buildScene(ByteView file, const std::function<void(Node*)>& onNode = {});
// Through the search path; reports a file that is missing.
Node* loadScene(std::string_view path);

// Places and sizes the nodes below `root` again by their relative layout, after its size has changed.
void applyLayout(Node* root);

} // namespace engine
