// Data that rides on a node without being part of its class.
#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

class Component : public Object {};

// The free text that a scene file gives a node under "key".
struct CustomProperty : Component {
    explicit CustomProperty(std::string value) : text(std::move(value)) {}

    std::string text;
};

} // namespace engine
