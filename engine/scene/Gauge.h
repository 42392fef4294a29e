#pragma once

namespace engine {

// A node that shows how full something is, from 0 to 100; setters clamp to that.
class Gauge {
public:
    virtual float percent() const = 0;
    virtual void setPercent(float percent) = 0;

protected:
    ~Gauge() = default;
};

} // namespace engine
