// Cuts the two textures of a picture level out of the front and back pictures, along the shape of a mask.
// A mask that cannot be read, or that is larger than the pictures, leaves them as they are.
// A channel is one byte for each pixel of the mask, row by row from the top.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

class JigsawTexture {
public:
    using Channel = engine::Bytes;

    // Does nothing when a mask is already loaded.
    void initImageMask(const std::string& path);
    // The outline of the shape: its half-transparent pixels, and the opaque ones that touch the outside.
    void initPathChannel();
    // Cuts a picture, which must cover the mask, to the mask's size and shape.
    void initImageData(engine::Bitmap& image) const;

    // Built on the first call. The front is what the pieces show; the back is the framed hollow they fill.
    engine::Texture* getFrontTexture();
    engine::Texture* getBackTexture();
    bool isLoadFrontTexture() const { return !frontTexture_->isEmpty(); }
    bool isLoadBackTexture() const { return !backTexture_->isEmpty(); }

    // Both are empty without a mask.
    Channel getAlphaData() const { return alpha_; }
    Channel getStrokeData() const;

    // A ring outside the shape, around the pixels of `src`, with a smooth outer edge.
    void stroke(Channel& out, const Channel& src, int radius) const;
    // A shade inside the shape that fades with the distance from the pixels of `src`.
    void innerShadow(Channel& out, const Channel& src, int radius) const;
    static void overlayColor(engine::Bytes& pixels, const Channel& mask, engine::Color color);
    static void overlayColor4B(std::uint8_t* pixel, engine::Color color, std::uint8_t amount);
    // Lays black over the pixels, as opaque as the shade.
    static void blendColor(engine::Bytes& pixels, const Channel& shade);

private:
    bool hasMask() const { return !alpha_.empty(); }
    bool coversMask(const std::optional<engine::Bitmap>& picture) const;
    void paintFrame(engine::Bytes& pixels) const;

    int width_ = 0;
    int height_ = 0;
    Channel alpha_;
    Channel path_;
    // Each is used up by its texture.
    std::optional<engine::Bitmap> frontPicture_;
    std::optional<engine::Bitmap> backPicture_;
    engine::Ref<engine::Texture> frontTexture_ = engine::makeRef<engine::Texture>();
    engine::Ref<engine::Texture> backTexture_ = engine::makeRef<engine::Texture>();
};
