// A node's place and size in terms of its parent's size. An axis that it says nothing of is left alone.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Node;
class SceneValue;

class RelativeLayout : public Component {
public:
    explicit RelativeLayout(const SceneValue& layout);

    // The node must have a parent.
    void apply(Node& node) const;

private:
    struct Axis {
        std::optional<float> place;
        float shift = 0;
        std::optional<float> lowMargin;
        std::optional<float> highMargin;
        std::optional<float> share;

        float length(float room, float scale, float present) const;
        // How far to move a node that stands at `position` and whose box runs from `low` to `high`.
        float move(float room, float position, float low, float high) const;
    };

    Axis x_;
    Axis y_;
};

} // namespace engine
