// A picture on the graphics card, with premultiplied alpha. It can always get its pixels again, from its
// file or from a copy, so it outlives a lost context.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

namespace engine {

enum class Filter { Linear, Nearest };

class Texture : public Object {
public:
    // An empty texture, to be filled later.
    Texture();
    // With a `path`, the pixels are read from there again when needed, instead of being kept.
    explicit Texture(Bitmap bitmap, std::string path = {});
    // The file, known to be of this size, is not decoded until its pixels are needed.
    Texture(Size size, std::string path);
    ~Texture() override;

    void setPixels(Bitmap bitmap);

    bool isEmpty() const { return size_.width == 0; }
    Size size() const { return size_; }
    const std::string& path() const { return path_; }
    std::size_t byteCount() const;

    // Beyond its edges it starts over. Its sides must be powers of two.
    void setRepeating(bool repeating) { repeating_ = repeating; }

    // Has a large file decoded on another thread, if `upload` would have to. True once there is nothing to
    // wait for.
    bool prepare();
    // Sends the pixels to the card, unless they are there.
    void upload();
    bool isUploaded() const { return uploaded_; }
    void bind(Filter filter = Filter::Linear);
    // Known once it is uploaded.
    bool isOpaque() const { return opaque_; }
    // The premultiplied colour, if all its pixels have the same. Known once it is uploaded.
    const std::optional<Color>& plainColor() const { return plainColor_; }

    // Of all textures that exist.
    static std::size_t totalBytes();

private:
    struct Decoding;

    void setSize(Size size, PixelFormat format);
    Bitmap readPixels();
    void send(Bitmap& bitmap);

    Size size_;
    std::string path_;
    Bitmap pixels_;
    std::unique_ptr<Decoding> decoding_;
    PixelFormat format_ = PixelFormat::Rgba;
    Filter filter_ = Filter::Linear;
    unsigned name_ = 0;
    // The context that the name belongs to.
    unsigned context_ = 0;
    bool repeating_ = false;
    // What the card has been told.
    bool repeatsOnCard_ = false;
    std::optional<Color> plainColor_;
    bool uploaded_ = false;
    bool opaque_ = false;
};

} // namespace engine
