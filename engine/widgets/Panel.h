// A rectangle that holds other nodes, anchored at its bottom left. It may have a background, clip its
// children to itself, and be made touchable.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    Panel();
    static Panel* create(Size size);

    void setBackground(Color color);
    void setBackground(Color from, Color to);
    void setBackground(std::string_view picture, Insets insets = {});
    void setGradientDirection(Vec2 direction);

    bool clips() const;
    void setClips(bool clips);
};

} // namespace engine
