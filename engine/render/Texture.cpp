/*
 * Holds pixels until a draw needs them, then premultiplies them and sends them to OpenGL. Binding
 * leads to the upload, which takes kept pixels, the result of a background decode, or a fresh read
 * of the file, in that order. A texture with a path drops its pixels once they are sent, while one
 * without keeps them for the next context. A running total of bytes is shared by all textures and
 * follows each change of size.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Codecs.h"
#include "engine/render/GlContext.h"
#include "engine/storage/Files.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <future>

namespace engine {

namespace {

std::size_t bytesOfAllTextures = 0;

Bitmap clearPixel() {
    return {.width = 1, .height = 1, .premultiplied = true, .pixels = Bytes(4)};
}

// Premultiplied white under the given alpha, which every program can draw.
Bytes toLuminanceAlpha(const Bytes& alphas) {
    Bytes pairs(alphas.size() * 2);
    // An alpha of 128 becomes the pair 128, 128, which is sampled as 0.5 in all four channels.
    for (std::size_t i = 0; i < alphas.size(); ++i)
        pairs[2 * i] = pairs[2 * i + 1] = alphas[i];
    return pairs;
}

std::optional<Color> plainColorOf(const Bytes& rgba) {
    // Each byte is compared with the one four places before it, so every pixel must equal its
    // predecessor. A single pixel leaves nothing to compare and counts as plain. At least four
    // bytes are required.
    if (!std::equal(rgba.begin() + 4, rgba.end(), rgba.begin()))
        return std::nullopt;
    return Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}

void applyFilter(Filter filter) {
    const GLint mode = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

void applyWrap(bool repeating) {
    const GLint mode = repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

GLuint makeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

} // namespace

struct Texture::Decoding {
    std::future<std::optional<Bitmap>> result;
};

Texture::Texture() = default;

Texture::Texture(Bitmap bitmap, std::string path) {
    setPixels(std::move(bitmap));
    // Set last, because setPixels clears the path.
    path_ = std::move(path);
}

Texture::Texture(Size size, std::string path) : path_(std::move(path)) {
    setSize(size, PixelFormat::Rgba);
}

Texture::~Texture() {
    bytesOfAllTextures -= byteCount();
    // A name from an earlier context may by now belong to another texture in the current one, so
    // it is not deleted.
    if (context_ == contextNumber())
        glDeleteTextures(1, &name_);
}

void Texture::setPixels(Bitmap bitmap) {
    if (!bitmap.isValid()) {
        if (!bitmap.pixels.empty())
            logError("refused a picture of %d x %d pixels", bitmap.width, bitmap.height);
        bitmap = {};
    }
    setSize({bitmap.width, bitmap.height}, bitmap.format);
    pixels_ = std::move(bitmap);
    path_.clear();
    decoding_.reset();
    uploaded_ = false;
}

void Texture::setSize(Size size, PixelFormat format) {
    // The old size must leave the total before the fields change, since byteCount reads them.
    bytesOfAllTextures -= byteCount();
    size_ = size;
    format_ = format;
    bytesOfAllTextures += byteCount();
}

std::size_t Texture::byteCount() const {
    return static_cast<std::size_t>(size_.width * size_.height) * (format_ == PixelFormat::Rgba ? 4 : 2);
}

std::size_t Texture::totalBytes() {
    return bytesOfAllTextures;
}

bool Texture::prepare() {
    // A smaller picture is soon decoded, and would make the other thread's heap grow for good.
    constexpr std::size_t kLeastBytes = 3 << 20;
    // A 1024 x 1024 RGBA picture takes 4 MB and is decoded ahead; a 512 x 512 one takes 1 MB and
    // is left to upload.
    if (uploaded_ || byteCount() < kLeastBytes || path_.empty() || !pixels_.pixels.empty())
        return true;
    if (!decoding_) {
        // The file is read here, on the calling thread; only the decoding runs on the other.
        auto decode = [file = files().readBytes(path_)] { return Bitmap::decode(file); };
        decoding_ = std::make_unique<Decoding>(std::async(std::launch::async, std::move(decode)));
    }
    // A wait of zero seconds only asks for the state and does not block.
    return decoding_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Bitmap Texture::readPixels() {
    if (path_.empty())
        return clearPixel();
    // A future gives its result once. Taking it out of the member lets a later context decode the
    // file anew.
    const std::unique_ptr<Decoding> decoding = std::move(decoding_);
    // If the decoding is still running, get blocks until it ends.
    std::optional<Bitmap> bitmap = decoding ? decoding->result.get() : Bitmap::load(path_);
    if (!bitmap)
        reportMissing(path_);
    return std::move(bitmap).value_or(clearPixel());
}

void Texture::upload() {
    // A new context needs a new name with its parameters set again, and the pixels are sent even
    // if uploaded_ is true.
    if (context_ != contextNumber()) {
        context_ = contextNumber();
        name_ = makeTexture();
        applyFilter(filter_);
        applyWrap(repeatsOnCard_);
    } else if (uploaded_) {
        return;
    }
    if (pixels_.pixels.empty())
        pixels_ = readPixels();
    send(pixels_);
    if (!path_.empty())
        pixels_ = {};
    uploaded_ = true;
}

void Texture::send(Bitmap& bitmap) {
    const auto store = [&](GLenum format, const Bytes& bytes) {
        glBindTexture(GL_TEXTURE_2D, name_);
        // Rows are tightly packed. With the default alignment of 4, a luminance-alpha row 3 pixels
        // wide would be read as 8 bytes instead of 6.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), bitmap.width, bitmap.height, 0, format,
                     GL_UNSIGNED_BYTE, bytes.data());
    };
    if (bitmap.format == PixelFormat::Alpha) {
        opaque_ = false;
        plainColor_.reset();
        store(GL_LUMINANCE_ALPHA, toLuminanceAlpha(bitmap.pixels));
        return;
    }
    opaque_ = codecs::isOpaque(bitmap.pixels);
    // The flag is set along with the change, so that a kept bitmap is not multiplied again when a
    // new context has it resent. Opaque pixels would not change and skip the work.
    if (!std::exchange(bitmap.premultiplied, true) && !opaque_)
        codecs::premultiply(bitmap.pixels);
    plainColor_ = plainColorOf(bitmap.pixels);
    store(GL_RGBA, bitmap.pixels);
}

void Texture::bind(Filter filter) {
    upload();
    // The upload may return early without binding, and the parameter calls below act on whichever
    // texture is bound.
    glBindTexture(GL_TEXTURE_2D, name_);
    if (std::exchange(filter_, filter) != filter)
        applyFilter(filter);
    if (std::exchange(repeatsOnCard_, repeating_) != repeating_)
        applyWrap(repeating_);
}

} // namespace engine
