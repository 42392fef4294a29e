// A short text on a plaque near the bottom of the screen. It stays for as long as it takes to read, takes no
// touches, and removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace desktop {

class Toast : public engine::Node {
public:
    explicit Toast(std::string_view text);
};

} // namespace desktop
