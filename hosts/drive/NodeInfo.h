// What can be seen of a node from outside.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

struct NodeInfo {
    // Good until the next frame.
    engine::Node* node = nullptr;
    // The C++ class, without its namespace.
    std::string className;
    std::string name;
    int tag = 0;
    std::string picture;
    std::string text;
    // The number of ancestors.
    int depth = 0;
    // With what it inherits.
    int opacity = 0;
    // In world space.
    engine::Rect box;

    // The folders in front of a picture's name may be left out.
    bool isCalled(std::string_view nameOrPicture) const;
};

// The root, which may be null, and what is visible below it, in drawing order.
std::vector<NodeInfo> visibleNodes(engine::Node* root);

} // namespace drive
