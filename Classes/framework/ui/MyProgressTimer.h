// Reveals a sprite along a road: one edge, a rounded corner and a second edge, in a band as wide as the
// corner's radius. It starts at 0 percent.
#pragma once

#include "framework/ui/SpriteStrip.h"

class MyProgressTimer : public SpriteStrip {
public:
    enum class ProgressType {
        TopLeft = 1, // up the right edge, then left along the top; cropped at its start
        LeftTop = 2, // left along the bottom, then up the left edge; cropped at its end
    };
    enum class Step { Empty, FirstEdge, IntoCorner, OutOfCorner, SecondEdge, Full };

    // The cropping is the points cut from the upright edge.
    static MyProgressTimer* create(engine::Sprite* sprite, ProgressType type, float radius, float cropping);
    bool initWithSprite(engine::Sprite* sprite, ProgressType type, float radius, float cropping);

    void setSprite(engine::Sprite* sprite);
    void setPercentage(float percentage) override;
    void setCroppingH(float cropping);
    void updateProgress();

    // The part of the road that has been reached; `t` becomes the place of the fill's front on the outer
    // edge, as a fraction of the side that it is on.
    Step percentToStepWithTL(float& t) const;
    Step percentToStepWithLT(float& t) const;

private:
    // `along` is in points: from the start of an edge, and in the corner from the nearer edge's end.
    struct Place {
        Step step;
        float along = 0;
    };

    Place placeOnRoad(float firstEdge, float secondEdge) const;
    void updateProgressWithTL();
    void updateProgressWithLT();

    ProgressType type_ = ProgressType::TopLeft;
    float radius_ = 0;
    float cropping_ = 0;
};
