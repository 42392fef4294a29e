/*
 * Hides a sprite's border clockwise from the middle of its top edge, so the percentage is the part
 * that is gone. findCut walks the stretches of the border to the place where hiding ends, and
 * updateProgress lays a strip over what is left, counterclockwise from the top middle to that cut.
 * The insets kept in origin_ and top_ give the border's width, and both methods rely on them.
 */
#include "framework/ui/MyProgressTimerFillet.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace engine;

namespace {

constexpr std::size_t kVertexCount = 12;
constexpr int kCornerCount = 4;

enum class Shape { Edge, IntoCorner, OutOfCorner };

// A stretch of the outer edge, in points. The cut lies `travel` from `base` in `direction`.
struct Stretch {
    Shape shape;
    Vec2 base;
    Vec2 direction;
    // The width of the border here, which is also a corner's radius.
    float inset;
    // In a corner this is the length of half its arc, not of the outer edge there.
    float length;

    float travel(float distance) const {
        if (shape == Shape::Edge)
            return distance;
        // The second half of a corner is measured backwards from its end, so its `direction`
        // points against the movement and the travel shrinks from the inset to 0.
        const float arc = shape == Shape::IntoCorner ? distance : length - distance;
        // Without an inset the corner has no length, and the division must not take place.
        return inset > 0 ? inset * std::tan(arc / inset) : 0;
    }
};

// `a` is the inset at the bottom and the left, `b` at the top and the right.
std::array<Stretch, 13> borderOf(Size size, float a, float b, float halfCornerA, float halfCornerB) {
    const float w = size.width;
    const float h = size.height;
    const Vec2 right{1, 0}, left{-1, 0}, up{0, 1}, down{0, -1};
    // The order is the clockwise way round, from the top middle back to it. findCut counts steps
    // and corners by it.
    return {{
        {Shape::Edge, {w / 2, h}, right, b, w / 2 - b},
        {Shape::IntoCorner, {w - b, h}, right, b, halfCornerB},
        {Shape::OutOfCorner, {w, h - b}, up, b, halfCornerB},
        {Shape::Edge, {w, h - b}, down, b, h - a - b},
        {Shape::IntoCorner, {w, a}, down, b, halfCornerB},
        {Shape::OutOfCorner, {w - b, 0}, right, a, halfCornerA},
        {Shape::Edge, {w - b, 0}, left, a, w - a - b},
        {Shape::IntoCorner, {a, 0}, left, a, halfCornerA},
        {Shape::OutOfCorner, {0, a}, down, a, halfCornerA},
        {Shape::Edge, {0, a}, up, a, h - a - b},
        {Shape::IntoCorner, {0, h - b}, up, a, halfCornerA},
        {Shape::OutOfCorner, {a, h}, left, b, halfCornerB},
        {Shape::Edge, {a, h}, right, b, w / 2 - a},
    }};
}

} // namespace

// Where the hidden part of the border ends, in the unit square.
struct MyProgressTimerFillet::Cut {
    // Either kNothingHidden, kAllHidden or the number of the stretch with the cut, counted on from
    // kNothingHidden.
    int step;
    Stretch stretch{};
    Vec2 point{0, 0};
    int cornersShown = 0;
};

MyProgressTimerFillet* MyProgressTimerFillet::create(Sprite* sprite) {
    auto* timer = engine::create<MyProgressTimerFillet>();
    timer->initWithSprite(sprite);
    return timer;
}

bool MyProgressTimerFillet::initWithSprite(Sprite* sprite) {
    // The sprite comes first, since setOrigin and setTop need its size and do nothing without it.
    // On a sprite of 200 by 100 the values below give an inset of 10 points on all sides: origin_
    // becomes (0.05, 0.1) and top_ (0.95, 0.9).
    setSprite(sprite);
    setOrigin({0.05f, 0.05f});
    setTop({0.95f, 0.95f});
    setPercentage(0);
    return true;
}

void MyProgressTimerFillet::setSprite(Sprite* sprite) {
    if (sprite != getSprite())
        changeSprite(sprite);
}

float MyProgressTimerFillet::insetOf(Vec2 fractions) const {
    // The larger of the two, in points, serves both directions, so the border is as wide at the
    // side as at the bottom or top. Neither can pass half of its side.
    return std::max(std::clamp(fractions.x, 0.0f, 0.5f) * width(),
                    std::clamp(fractions.y, 0.0f, 0.5f) * height());
}

void MyProgressTimerFillet::setOrigin(Vec2 bottomLeft) {
    if (!canBuild())
        return;
    origin_ = insetOf(bottomLeft) / size().extent();
    updateProgress();
}

void MyProgressTimerFillet::setTop(Vec2 topRight) {
    if (!canBuild())
        return;
    top_ = 1.0f - insetOf(1.0f - topRight) / size().extent();
    updateProgress();
}

void MyProgressTimerFillet::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
    updateProgress();
}

Vec2 MyProgressTimerFillet::boundaryTexCoord(int corner) {
    // Corners are numbered counterclockwise from the top left: 0 is (0, 1), 1 is (0, 0), 2 is (1,
    // 0) and 3 is (1, 1).
    return {corner == 2 || corner == 3, corner == 0 || corner == 3};
}

Vec2 MyProgressTimerFillet::innerCorner(int corner) const {
    return origin_ + (top_ - origin_) * boundaryTexCoord(corner);
}

MyProgressTimerFillet::Cut MyProgressTimerFillet::findCut() const {
    if (percentage_ == 0)
        return {kNothingHidden};
    if (percentage_ == 100 || !canBuild())
        return {kAllHidden};
    const float a = width() * origin_.x;
    const float b = width() * (1 - top_.x);
    const auto border = borderOf(size(), a, b, eighthOfCircle(a), eighthOfCircle(b));
    float length = 0;
    for (const Stretch& stretch : border)
        length += stretch.length;

    // On a sprite of 200 by 100 with insets of 10, the border is 582.8 long and 25 percent is
    // 145.7. Taking off the first edge of 90 and two half corners of 7.85 leaves 40 on the right
    // edge, so the cut is at (200, 50), or (1, 0.5), and three corners are still shown.
    float distance = percentage_ * length / 100;
    int step = kNothingHidden;
    int cornersShown = kCornerCount;
    for (const Stretch& stretch : border) {
        ++step;
        // A corner counts as shown until the cut has passed its outermost point, which is where
        // OutOfCorner begins.
        cornersShown -= stretch.shape == Shape::OutOfCorner;
        if (distance <= stretch.length) {
            const Vec2 point = stretch.base + stretch.direction * stretch.travel(distance);
            return {step, stretch, point / size().extent(), cornersShown};
        }
        distance -= stretch.length;
    }
    // Reached when rounding leaves a small rest after the last stretch.
    return {kAllHidden};
}

int MyProgressTimerFillet::percentToStep(float& t) const {
    const Cut cut = findCut();
    // The coordinate that changes along the stretch; with nothing or everything hidden it is 0.
    t = cut.stretch.direction.x != 0 ? cut.point.x : cut.point.y;
    return cut.step;
}

void MyProgressTimerFillet::updateProgress() {
    if (!canBuild())
        return;
    const Cut cut = findCut();
    if (cut.step == kAllHidden) {
        // A single point, repeated by the resize below, covers no area.
        strip_ = {{0, 0}};
    } else if (cut.step == kNothingHidden) {
        // This draws the whole picture, its inside included; the strips for a partly hidden border
        // cover only the border.
        strip_ = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    } else {
        strip_ = {{0.5f, 1}, {0.5f, top_.y}};
        for (int corner = 0; corner < cut.cornersShown; ++corner)
            strip_.insert(strip_.end(), {boundaryTexCoord(corner), innerCorner(corner)});
        strip_.push_back(cut.point);
        // A quarter turn clockwise from the direction of travel: on the right edge, down (0, -1)
        // becomes left (-1, 0). For a cut at (1, 0.5) and an inset of 10 on a width of 200, the
        // inner point is (0.95, 0.5).
        const Vec2 inward{cut.stretch.direction.y, -cut.stretch.direction.x};
        if (cut.stretch.shape == Shape::Edge)
            strip_.push_back(cut.point + inward * cut.stretch.inset / size().extent());
        else if (cut.stretch.shape == Shape::OutOfCorner)
            strip_.push_back(innerCorner(cut.cornersShown));
    }
    // A cut on the first edge needs all 12 points: two at the start, eight for the corners and two
    // at the cut. Shorter strips are filled up with their last point, which adds no area.
    strip_.resize(kVertexCount, Vec2(strip_.back()));
}
