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
    SpriteFrame* frame() const { return frame_; }

    Insets insets() const { return insets_; }
    void setInsets(Insets insets) { insets_ = insets; }
    void setFlipped(bool x, bool y);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    // Null is the standard program.
    void setProgram(Program* program);

    void setSize(Size size) override;
    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

    Program* program() const { return program_; }
    // Over the whole node, with its insets and flips.
    void drawPicture(Renderer& renderer, const DrawState& state, const SpriteFrame* frame,
                     Program* program) const;
    // The same, over the left `fraction` of the node only.
    void drawPart(Renderer& renderer, const DrawState& state, const SpriteFrame* frame, float fraction) const;

private:
    DrawState flipped(const DrawState& state) const;

    Ref<SpriteFrame> frame_;
    Ref<Program> program_;
    Insets insets_;
    bool sizeGiven_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
