// A picture that is a widget: stretched or nine-slice, and pressable if made touchable.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Program;
class SpriteFrame;

class ImageView : public Widget {
public:
    // Never null.
    static ImageView* create(std::string_view picture, Insets insets = {});

    // It takes the picture's size, unless it has been given another. A missing picture changes nothing.
    bool setPicture(std::string_view picture);
    void setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const;

    void setInsets(Insets insets);
    void setFlipped(bool x, bool y);
    // Null is the standard program.
    void setProgram(Program* program);

    std::string pictureName() const override;
};

} // namespace engine
