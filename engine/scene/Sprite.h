// A picture, stretched over the node's size and anchored at its middle. A sprite whose picture is missing
// is empty and draws nothing.
#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;

    // Never null. A picture is the name of a sprite frame or of an image file.
    static Sprite* create();
    static Sprite* create(std::string_view picture);
    static Sprite* create(SpriteFrame* frame);
    static Sprite* create(Texture* texture);

    // Each of these gives the sprite the size of what it now shows. A missing picture changes nothing.
    bool setPicture(std::string_view picture);
    void setFrame(SpriteFrame* frame);
    void setTexture(Texture* texture);
    // In pixels from the texture's top left.
    void setTextureRect(const Rect& rect);

    // The frame that it was last given; null after setTexture.
    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return texture_; }
    const Rect& textureRect() const { return textureRect_; }

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    // Null is the standard program.
    Program* program() const { return program_; }
    void setProgram(Program* program, Uniforms uniforms = {});

    // What it draws: in its own space, in its own colour and opacity.
    Quad quad() const;
    Material material() const;

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    // The texture rectangle, running backward along a flipped axis.
    Rect sourceRect() const;

    Ref<SpriteFrame> frame_;
    Ref<Texture> texture_;
    Ref<Program> program_;
    Uniforms uniforms_;
    Rect textureRect_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
