// The pixels of one frame, addressed in design points from the bottom left.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

class Screenshot {
public:
    // The largest difference in a channel that still counts as the same colour.
    static constexpr int kTolerance = 8;

    Screenshot(engine::Bitmap bitmap, engine::Size points);

    const engine::Bitmap& bitmap() const { return bitmap_; }
    engine::Color at(engine::Vec2 point) const;
    engine::Color average(const engine::Rect& area) const;
    // The share of the area, 0 to 1, that has the colour.
    float share(const engine::Rect& area, engine::Color color, int tolerance = kTolerance) const;
    // The box around all that is not of the background colour; empty when there is nothing.
    engine::Rect inkBox(engine::Color background = engine::kBlack) const;
    // The share of the area, or of the screen, in which the two differ.
    float difference(const Screenshot& other, const engine::Rect& area) const;
    float difference(const Screenshot& other) const { return difference(other, {{}, points_}); }

    // EXPECT_TRUE(screenshot().shows({10, 20}, red));
    testing::AssertionResult shows(engine::Vec2 point, engine::Color color, int tolerance = kTolerance) const;

private:
    engine::Color pixel(int column, int row) const;
    // Returns how many there were.
    int forEachPixel(const engine::Rect& area, auto visit) const;

    engine::Bitmap bitmap_;
    engine::Size points_;
    float pixelsPerPoint_;
};
