// Where a finger has been along one axis during the last moments, to tell how fast it lets go.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class FingerTrail {
public:
    void clear() { samples_.clear(); }
    void add(float position);
    // Points a second. A finger that has been resting has none.
    float velocity() const;

private:
    struct Sample {
        std::int64_t millis;
        float position;
    };

    std::vector<Sample> samples_;
};

} // namespace engine
