// A touchable picture with a look for being pressed and one for being disabled.
#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

class Button : public ImageView {
public:
    Button();
    // Never null. Without a pressed picture it keeps the normal one; without a disabled one it turns grey.
    static Button* create(std::string_view normal, std::string_view pressed = {},
                          std::string_view disabled = {});

    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    // While pressed it is drawn, children and all, this much larger: -0.05 shrinks it to 0.95. 0, the
    // default, is no zoom.
    void setPressZoom(float zoom) { pressZoom_ = zoom; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawFamily(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> pressedFrame_;
    Ref<SpriteFrame> disabledFrame_;
    float pressZoom_ = 0;
};

} // namespace engine
