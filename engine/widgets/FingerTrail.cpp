/*
 * Keeps samples of about the last 100 milliseconds and takes the speed from the oldest and the
 * newest.
 */
#include "engine/widgets/FingerTrail.h"

#include "engine/core/Clock.h"

namespace engine {

namespace {

constexpr std::int64_t kMemoryMillis = 100;

}

void FingerTrail::add(float position) {
    const std::int64_t now = Clock::nowMillis();
    std::erase_if(samples_, [now](const Sample& sample) { return now - sample.millis > kMemoryMillis; });
    samples_.push_back({now, position});
}

float FingerTrail::velocity() const {
    if (samples_.empty())
        return 0;
    const auto millis = static_cast<float>(samples_.back().millis - samples_.front().millis);
    // From -10 to 20 in 50 ms is 600. Samples of the same millisecond give 0, not a division by
    // zero.
    return millis > 0 ? (samples_.back().position - samples_.front().position) * 1000 / millis : 0;
}

} // namespace engine
