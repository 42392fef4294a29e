// A countdown around a rounded rectangle: it hides the sprite's border clockwise from the top centre. The
// inside of the picture shows only at 0 percent, and nothing at 100.
#pragma once

#include "framework/ui/SpriteStrip.h"

class MyProgressTimerFillet : public SpriteStrip {
public:
    // Between these two lie the thirteen stretches of the border, in clockwise order.
    static constexpr int kNothingHidden = 1;
    static constexpr int kAllHidden = 15;

    static MyProgressTimerFillet* create(engine::Sprite* sprite);
    // The border starts out 5 percent of the longer side wide.
    bool initWithSprite(engine::Sprite* sprite);

    // Shows nothing until the next change of the percentage or the border.
    void setSprite(engine::Sprite* sprite);
    // The inner corners of the border, in fractions of the size; the wider of the two insets counts for both
    // axes.
    void setOrigin(engine::Vec2 bottomLeft);
    void setTop(engine::Vec2 topRight);
    void setPercentage(float percentage) override;
    void updateProgress();

    // The stretch that has been reached; `t` becomes the cut's place as a fraction of the side that it is on.
    int percentToStep(float& t) const;
    // The corners of the unit square, counter-clockwise from the top left.
    static engine::Vec2 boundaryTexCoord(int corner);

private:
    struct Cut;

    Cut findCut() const;
    // In the order of `boundaryTexCoord`.
    engine::Vec2 innerCorner(int corner) const;
    float insetOf(engine::Vec2 fractions) const;

    engine::Vec2 origin_{0, 0};
    engine::Vec2 top_{1, 1};
};
