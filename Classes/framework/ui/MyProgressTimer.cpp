/*
 * Turns a percentage into a strip of five points that uncovers part of a sprite. placeOnRoad finds
 * how far the front has come along edge, corner and edge; the percentToStep methods turn that into
 * a fraction of the sprite's side, and the updateProgressWith methods lay the strip up to it. Each
 * setter that changes something ends in updateProgress, so the strip follows at once.
 */
#include "framework/ui/MyProgressTimer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

MyProgressTimer* MyProgressTimer::create(Sprite* sprite, ProgressType type, float radius, float cropping) {
    auto* timer = engine::create<MyProgressTimer>();
    timer->initWithSprite(sprite, type, radius, cropping);
    return timer;
}

bool MyProgressTimer::initWithSprite(Sprite* sprite, ProgressType type, float radius, float cropping) {
    // These go first because setSprite builds the strip from them.
    type_ = type;
    radius_ = radius;
    cropping_ = cropping;
    setPercentage(0);
    setSprite(sprite);
    setOpacity(255);
    return true;
}

void MyProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == getSprite())
        return;
    changeSprite(sprite);
    updateProgress();
}

void MyProgressTimer::setPercentage(float percentage) {
    if (percentage == percentage_)
        return;
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
    updateProgress();
}

void MyProgressTimer::setCroppingH(float cropping) {
    if (cropping == cropping_)
        return;
    cropping_ = cropping;
    updateProgress();
}

void MyProgressTimer::updateProgress() {
    // Until a strip can be built, the values are only stored; a later update uses them.
    if (!canBuild())
        return;
    if (type_ == ProgressType::TopLeft)
        updateProgressWithTL();
    else if (type_ == ProgressType::LeftTop)
        updateProgressWithLT();
}

MyProgressTimer::Place MyProgressTimer::placeOnRoad(float firstEdge, float secondEdge) const {
    // The exact comparisons hold because setPercentage clamps to 0 and 100.
    if (percentage_ == 0)
        return {Step::Empty};
    if (percentage_ == 100)
        return {Step::Full};
    const float half = eighthOfCircle(radius_);
    const float cornerEnd = firstEdge + 2 * half;
    // The corner counts with the length of its arc. With a radius of 20 and edges of 80 and 100,
    // the corner ends at 111.4 and the road at 211.4. At 50 percent the distance is 105.7, which
    // is past the corner's middle at 95.7, so the step is OutOfCorner with 5.7 of arc left and an
    // `along` of about 5.9. With a radius of 0 both corner ranges are empty, and rayAt is not
    // reached.
    const float distance = percentage_ * (cornerEnd + secondEdge) / 100;
    // In the corner the front is a ray from the corner's centre, met where it leaves the corner's square.
    const auto rayAt = [this](float arc) { return radius_ * std::tan(arc / radius_); };
    if (distance <= firstEdge)
        return {Step::FirstEdge, distance};
    if (distance <= firstEdge + half)
        return {Step::IntoCorner, rayAt(distance - firstEdge)};
    if (distance <= cornerEnd)
        return {Step::OutOfCorner, rayAt(cornerEnd - distance)};
    return {Step::SecondEdge, distance - cornerEnd};
}

MyProgressTimer::Step MyProgressTimer::percentToStepWithTL(float& t) const {
    // The cropping shortens the first edge, where this road starts. For a sprite of 120 by 110
    // with radius 20 and cropping 10, the edges are 80 and 100; an `along` of 5.9 in OutOfCorner
    // then gives t = 105.9 / 120, about 0.88. For Empty and Full, t is left as it was.
    const auto [step, along] = placeOnRoad(height() - cropping_ - radius_, width() - radius_);
    if (step == Step::FirstEdge)
        t = (cropping_ + along) / height();
    else if (step == Step::IntoCorner)
        t = (height() - radius_ + along) / height();
    else if (step == Step::OutOfCorner)
        t = (width() - radius_ + along) / width();
    else if (step == Step::SecondEdge)
        t = (width() - radius_ - along) / width();
    return step;
}

MyProgressTimer::Step MyProgressTimer::percentToStepWithLT(float& t) const {
    // Here the cropping shortens the second edge, so the front ends that far below the top. t is
    // an x up to the corner's middle and a y after it.
    const auto [step, along] = placeOnRoad(width() - radius_, height() - radius_ - cropping_);
    if (step == Step::FirstEdge)
        t = (width() - along) / width();
    else if (step == Step::IntoCorner)
        t = (radius_ - along) / width();
    else if (step == Step::OutOfCorner)
        t = (radius_ - along) / height();
    else if (step == Step::SecondEdge)
        t = (radius_ + along) / height();
    return step;
}

void MyProgressTimer::updateProgressWithTL() {
    const float x = (width() - radius_) / width();
    const float y = (height() - radius_) / height();
    const float base = cropping_ / height();
    float t = 0;
    // (x, y) is the corner's centre, around which the front turns. Each case gives five points;
    // where four are enough, the last is repeated and adds a triangle without area.
    switch (percentToStepWithTL(t)) {
    case Step::Empty: strip_.assign(5, {0, base}); break;
    case Step::FirstEdge: strip_ = {{1, base}, {1, t}, {x, base}, {x, t}, {x, t}}; break;
    case Step::IntoCorner: strip_ = {{1, base}, {1, t}, {x, base}, {x, y}, {x, y}}; break;
    case Step::OutOfCorner: strip_ = {{1, base}, {x, base}, {1, 1}, {x, y}, {t, 1}}; break;
    // The strip is now one rectangle from the front to the right side. It also covers the space
    // inside the band, so the picture must be empty there if only the band is to show.
    case Step::SecondEdge: strip_ = {{1, base}, {1, 1}, {t, base}, {t, 1}, {t, 1}}; break;
    case Step::Full: strip_ = {{0, base}, {1, base}, {0, 1}, {1, 1}, {1, 1}}; break;
    }
}

void MyProgressTimer::updateProgressWithLT() {
    const float x = radius_ / width();
    const float y = radius_ / height();
    const float top = (height() - cropping_) / height();
    float t = 0;
    switch (percentToStepWithLT(t)) {
    case Step::Empty: strip_.assign(5, {0, 0}); break;
    case Step::FirstEdge: strip_ = {{1, y}, {1, 0}, {t, y}, {t, 0}, {t, 0}}; break;
    case Step::IntoCorner: strip_ = {{1, y}, {1, 0}, {x, y}, {t, 0}, {t, 0}}; break;
    case Step::OutOfCorner: strip_ = {{1, y}, {1, 0}, {x, y}, {0, 0}, {0, t}}; break;
    // As on the other road, the second edge is drawn as a full rectangle, here from the bottom up
    // to the front.
    case Step::SecondEdge: strip_ = {{1, t}, {1, 0}, {0, t}, {0, 0}, {0, 0}}; break;
    case Step::Full: strip_ = {{0, 0}, {1, 0}, {0, top}, {1, top}, {1, top}}; break;
    }
}
