// Keys reach every key listener of the scene, from front to back.
#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string_view>

namespace engine {

enum class Key { Back = 6, Backspace = 7, Enter = 10 };

// Made by Node::addKeyListener.
struct KeyListener : Object {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
    // UTF-8 text from the keyboard.
    std::function<void(std::string_view)> typed;
    bool enabled = true;
};

} // namespace engine
