// Pixels in rows from the top: red, green, blue and straight alpha.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

class Bitmap {
public:
    using Pixel = std::array<uint8_t, 4>;

    Bitmap(int width, int height, Pixel fill = {})
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}
    static Bitmap decode(const std::string& bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Copies the picture in, and repeats its outermost pixels for `extrusion` more all round.
    void paste(const Bitmap& picture, int left, int top, int extrusion);
    // Lays the picture over this one, which must be opaque.
    void blend(const Bitmap& picture, int left, int top);
    // Without the empty columns at the sides.
    Bitmap cropped() const;

    std::string toPng() const;
    std::string toJpeg() const;

private:
    bool isColumnEmpty(int x) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

} // namespace bake
