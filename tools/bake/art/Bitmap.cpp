/*
 * Decodes cached pictures, pastes or blends them into larger bitmaps, trims their sides and
 * encodes the result, with stb handling the file formats. Pixels lie in one unbroken block of four
 * bytes each, which the copying and encoding rely on. Coordinates are not checked, so callers must
 * keep paste and blend inside the target.
 */
#include "art/Bitmap.h"

#include "support/Problems.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace bake {

namespace {

constexpr int channels = 4;
// Above 90 the colour is kept at full resolution.
constexpr int jpegQuality = 92;

// stb may deliver one image in many pieces, so each is added to the end.
void appendTo(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

} // namespace

Bitmap Bitmap::decode(const std::string& bytes) {
    int width = 0, height = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, nullptr, channels);
    if (!data)
        throw Error("a cached picture is damaged; delete the cache folder");
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels_.data(), data, bitmap.pixels_.size() * channels);
    stbi_image_free(data);
    return bitmap;
}

void Bitmap::paste(const Bitmap& picture, int left, int top, int extrusion) {
    // With an extrusion of 2, a picture 16 wide covers x from -2 to 17, and the clamp turns those
    // ends into columns 0 and 15. The target needs that margin around left and top.
    for (int y = -extrusion; y < picture.height_ + extrusion; ++y)
        for (int x = -extrusion; x < picture.width_ + extrusion; ++x)
            at(left + x, top + y) =
                picture.at(std::clamp(x, 0, picture.width_ - 1), std::clamp(y, 0, picture.height_ - 1));
}

void Bitmap::blend(const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height_; ++y) {
        for (int x = 0; x < picture.width_; ++x) {
            const Pixel& over = picture.at(x, y);
            Pixel& under = at(left + x, top + y);
            // Colour 200 with alpha 128 over 100 gives (200 * 128 + 100 * 127) / 255 = 150. The
            // target's alpha is left alone.
            for (int c = 0; c < 3; ++c)
                under[c] = (over[c] * over[3] + under[c] * (255 - over[3])) / 255;
        }
    }
}

bool Bitmap::isColumnEmpty(int x) const {
    for (int y = 0; y < height_; ++y)
        if (at(x, y)[3] != 0)
            return false;
    return true;
}

Bitmap Bitmap::cropped() const {
    int left = 0, right = width_;
    // One column always stays: an empty picture 5 wide ends with left at 4 and right at 5.
    while (left + 1 < right && isColumnEmpty(left))
        ++left;
    while (left + 1 < right && isColumnEmpty(right - 1))
        --right;
    Bitmap result(right - left, height_);
    for (int y = 0; y < height_; ++y)
        std::copy_n(&at(left, y), result.width_, &result.at(0, y));
    return result;
}

std::string Bitmap::toPng() const {
    std::string bytes;
    stbi_write_png_to_func(appendTo, &bytes, width_, height_, channels, pixels_.data(), 0);
    return bytes;
}

std::string Bitmap::toJpeg() const {
    std::string bytes;
    stbi_write_jpg_to_func(appendTo, &bytes, width_, height_, channels, pixels_.data(), jpegQuality);
    return bytes;
}

} // namespace bake
