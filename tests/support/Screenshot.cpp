/*
 * Answers questions asked in points about a picture held in pixels. The questions about an area
 * run through forEachPixel(), which scales and cuts the area and counts its pixels; colours are
 * fetched by pixel() and compared by isAlike().
 */
#include "support/Screenshot.h"

#include "support/Printers.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

bool isAlike(Color a, Color b, int tolerance) {
    // The channel that differs most decides, and alpha is ignored: with a tolerance of 8, (100,
    // 100, 100) is like (108, 92, 100) but not like (109, 100, 100).
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

} // namespace

Screenshot::Screenshot(Bitmap bitmap, Size points)
    : bitmap_(std::move(bitmap)), points_(points), pixelsPerPoint_(bitmap_.width / points.width) {}

// Rows count from the bottom.
Color Screenshot::pixel(int column, int row) const {
    if (column < 0 || column >= bitmap_.width || row < 0 || row >= bitmap_.height)
        throw std::out_of_range("the point is off the screen");
    // The bitmap stores its top row first, so the row is turned round: in one 10 wide and 20 high,
    // column 3 of row 0 begins at byte (19 * 10 + 3) * 4 = 772.
    const std::uint8_t* channels = &bitmap_.pixels[((bitmap_.height - 1 - row) * bitmap_.width + column) * 4];
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Each edge is rounded to a pixel and kept within the bitmap, and the right and top edges are
// exclusive: at 2 pixels a point, 1.2 to 3.2 covers columns 2 to 5. An area without pixels throws,
// so callers can divide by the count.
int Screenshot::forEachPixel(const Rect& area, auto visit) const {
    const auto edge = [&](float points, int limit) {
        return std::clamp(static_cast<int>(std::lround(points * pixelsPerPoint_)), 0, limit);
    };
    const int left = edge(area.x, bitmap_.width), right = edge(area.right(), bitmap_.width);
    const int bottom = edge(area.y, bitmap_.height), top = edge(area.top(), bitmap_.height);
    if (left >= right || bottom >= top)
        throw std::out_of_range("the area holds no pixel");
    for (int row = bottom; row < top; ++row)
        for (int column = left; column < right; ++column)
            visit(column, row);
    return (right - left) * (top - bottom);
}

Color Screenshot::at(Vec2 point) const {
    // Cuts off the fraction instead of rounding, to get the pixel that the point lies in: at 2
    // pixels a point, 1.7 is in column 3.
    return pixel(static_cast<int>(point.x * pixelsPerPoint_), static_cast<int>(point.y * pixelsPerPoint_));
}

Color Screenshot::average(const Rect& area) const {
    long red = 0, green = 0, blue = 0;
    const int count = forEachPixel(area, [&](int column, int row) {
        const Color color = pixel(column, row);
        red += color.r;
        green += color.g;
        blue += color.b;
    });
    return {std::uint8_t(red / count), std::uint8_t(green / count), std::uint8_t(blue / count)};
}

float Screenshot::share(const Rect& area, Color color, int tolerance) const {
    int alike = 0;
    const int count = forEachPixel(
        area, [&](int column, int row) { alike += isAlike(pixel(column, row), color, tolerance); });
    return static_cast<float>(alike) / count;
}

Rect Screenshot::inkBox(Color background) const {
    // The box starts inside out, so the first pixel unlike the background sets all four edges, and
    // without one left stays beyond right. A single pixel in column 5 gives 5 and 6, a width of 1.
    int left = bitmap_.width, bottom = bitmap_.height, right = 0, top = 0;
    forEachPixel({{}, points_}, [&](int column, int row) {
        if (isAlike(pixel(column, row), background, kTolerance))
            return;
        left = std::min(left, column);
        bottom = std::min(bottom, row);
        right = std::max(right, column + 1);
        top = std::max(top, row + 1);
    });
    if (left >= right)
        return {};
    return {Vec2(left, bottom) / pixelsPerPoint_, Size(right - left, top - bottom) * (1 / pixelsPerPoint_)};
}

float Screenshot::difference(const Screenshot& other, const Rect& area) const {
    int unlike = 0;
    const int count = forEachPixel(area, [&](int column, int row) {
        // Both pictures are read at the same pixel, not the same point, so the other one must
        // reach as far as the area does or pixel() throws.
        unlike += !isAlike(pixel(column, row), other.pixel(column, row), kTolerance);
    });
    return static_cast<float>(unlike) / count;
}

testing::AssertionResult Screenshot::shows(Vec2 point, Color color, int tolerance) const {
    // The colour found goes into the result, so that a failed expectation tells what was there.
    return testing::AssertionResult(isAlike(at(point), color, tolerance))
           << testing::PrintToString(point) << " is " << testing::PrintToString(at(point));
}
