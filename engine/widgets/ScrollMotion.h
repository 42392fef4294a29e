// The physics of scrolling along one axis: the rubber band under the finger, the glide after a fling, the
// spring back from beyond an end, and the timed journey. It moves the same at any frame rate.
#pragma once

namespace engine {

// Positions rest between `lowest` and 0.
struct ScrollRange {
    float lowest = 0;
    float viewLength = 0;

    float clamp(float position) const;
};

class ScrollMotion {
public:
    void setBounces(bool bounces) { bounces_ = bounces; }

    // Where a move of the finger leads; beyond an end it follows less and less.
    float dragged(float position, float distance, const ScrollRange& range) const;

    void fling(float velocity);
    void travel(float from, float to, float duration);
    void stop();

    bool isMoving() const { return kind_ != Kind::Rest; }
    // Points a second.
    float velocity() const { return velocity_; }
    // The position after `dt`.
    float advance(float position, float dt, const ScrollRange& range);

private:
    enum class Kind { Rest, Fling, Journey };

    float glide(float position, float dt, const ScrollRange& range);
    float springBack(float position, float end, float dt);
    float journey(float position, float dt, const ScrollRange& range);

    Kind kind_ = Kind::Rest;
    float velocity_ = 0;
    float from_ = 0;
    float to_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
    bool bounces_ = true;
};

} // namespace engine
