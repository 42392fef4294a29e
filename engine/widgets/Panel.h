// A rectangle that holds other nodes, anchored at its bottom left. It may have a background, clip its
// children to itself, and be made touchable.
#pragma once

#include "engine/scene/GradientLayer.h"
#include "engine/widgets/Widget.h"

namespace engine {

class SpriteFrame;

class Panel : public Widget {
public:
    Panel();
    static Panel* create(Size size);

    void setBackground(Color color);
    void setBackground(Color from, Color to);
    void setBackground(std::string_view picture, Insets insets = {});
    void setGradientDirection(Vec2 direction) { gradient_.direction = direction; }

    bool clips() const { return clips_; }
    void setClips(bool clips) { clips_ = clips; }

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawFamily(Renderer& renderer, const DrawState& state) override;

private:
    Gradient gradient_{kClear, kClear};
    Ref<SpriteFrame> picture_;
    Insets insets_;
    bool clips_ = false;
};

} // namespace engine
