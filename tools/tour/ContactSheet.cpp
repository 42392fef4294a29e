/*
 * Builds one picture out of many screenshots. add() halves a screenshot and renders its caption at
 * once, so the full-sized picture need not be kept. compose() lays the stored pairs out row by row
 * on an opaque ground and leaves them as they are. It measures the cells by the first picture,
 * which is why all must be of one size.
 */
#include "tour/ContactSheet.h"

#include "engine/text/TextLayout.h"

#include <algorithm>

using namespace engine;

namespace tour {

namespace {

constexpr int kGap = 8;
constexpr int kCaptionHeight = 28;
constexpr std::uint8_t kGround = 32;

Bitmap blank(int width, int height) {
    // The fill sets all four channels to the ground's grey, so the alpha bytes are made opaque
    // afterwards.
    Bitmap bitmap{
        .width = width, .height = height, .pixels = Bytes(std::size_t{4} * width * height, kGround)};
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

std::size_t offsetOf(const Bitmap& bitmap, int x, int y) {
    return std::size_t{4} * (y * bitmap.width + x);
}

// Averages blocks of two by two pixels. The + 2 rounds to the nearest: 1, 2, 2, 2 gives 9 / 4 = 2,
// not 1. An odd last row or column is dropped, and alpha stays at 255.
Bitmap halved(const Bitmap& source) {
    Bitmap half = blank(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* upper = &source.pixels[offsetOf(source, 2 * x, 2 * y)];
            const std::uint8_t* lower = &source.pixels[offsetOf(source, 2 * x, 2 * y + 1)];
            for (int channel = 0; channel < 3; ++channel)
                half.pixels[offsetOf(half, x, y) + channel] =
                    (upper[channel] + upper[channel + 4] + lower[channel] + lower[channel + 4] + 2) / 4;
        }
    }
    return half;
}

// The source is premultiplied; what reaches beyond the sheet is left out.
void paste(Bitmap& sheet, const Bitmap& source, int left, int top) {
    const bool isAlpha = source.format == PixelFormat::Alpha;
    for (int y = 0; y < std::min(source.height, sheet.height - top); ++y) {
        for (int x = 0; x < std::min(source.width, sheet.width - left); ++x) {
            // An alpha picture has one byte for a pixel instead of four, so the offset shrinks to
            // a quarter.
            const std::uint8_t* from = &source.pixels[offsetOf(source, x, y) / (isAlpha ? 4 : 1)];
            std::uint8_t* to = &sheet.pixels[offsetOf(sheet, left + x, top + y)];
            // An alpha picture's byte serves as both colour and coverage, which paints white text.
            // Coverage 128 on ground 32 gives 128 + 32 * 127 / 255 = 143.
            const int kept = 255 - from[isAlpha ? 0 : 3];
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = from[isAlpha ? 0 : channel] + to[channel] * kept / 255;
        }
    }
}

} // namespace

void ContactSheet::add(const Bitmap& screenshot, const std::string& caption) {
    TextStyle style;
    style.fontSize = 18;
    prints_.push_back({halved(screenshot), TextLayout(caption, style).paint(1).bitmap});
}

Bitmap ContactSheet::compose() const {
    // at() throws when nothing was added.
    const Bitmap& first = prints_.at(0).picture;
    const int cellWidth = first.width + kGap, cellHeight = first.height + kCaptionHeight;
    // Seven prints make five columns and (7 + 4) / 5 = 2 rows; three prints make a sheet just
    // three columns wide.
    const int columns = std::min(prints_.size(), kColumns), rows = (prints_.size() + kColumns - 1) / kColumns;
    Bitmap sheet = blank(columns * cellWidth + kGap, rows * cellHeight + kGap);
    for (std::size_t i = 0; i < prints_.size(); ++i) {
        const int left = kGap + i % kColumns * cellWidth, top = kGap + i / kColumns * cellHeight;
        paste(sheet, prints_[i].picture, left, top);
        paste(sheet, prints_[i].caption, left, top + first.height + 4);
    }
    return sheet;
}

} // namespace tour
