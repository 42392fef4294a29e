// The keys of one property of one node. Before its first key and after its last it holds that key's value.
#pragma once

#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class Node;
class SceneValue;

class Track {
public:
    // `keys` is the member that is named after the property.
    Track(std::string_view path, const SceneValue& keys);

    // The node's name path from the root.
    const std::string& path() const { return path_; }
    void apply(Node& node, float frame) const;

private:
    enum class Property { Position, X, Y, Scale, Rotation, Opacity, Color, Visible, Picture, Z };

    struct Key {
        float frame = 0;
        // Empty holds the value until the next key.
        std::optional<Ease> ease = Ease::Linear;
        // A single number is in x.
        Vec2 value;
        Color color;
        std::string picture;
    };

    static Property propertyOf(const SceneValue& keys);
    Key readKey(const SceneValue& from) const;
    void set(Node& node, const Key& from, const Key& to, float t) const;

    std::string path_;
    Property property_;
    std::vector<Key> keys_;
};

} // namespace engine
