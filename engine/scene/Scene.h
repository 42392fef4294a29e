#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of everything that is shown; as large as the window.
class Scene : public Node {
public:
    bool init() override;
};

} // namespace engine
