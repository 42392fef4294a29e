// Marks the root of a tree that was built from a scene file, so that the file's timeline can find it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct SceneOrigin : Component {
    explicit SceneOrigin(std::size_t file) : fingerprint(file) {}

    std::size_t fingerprint;
};

} // namespace engine
