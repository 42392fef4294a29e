// Durations in milliseconds of real time, and how they are taken.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace bench {

// The same in every process.
inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template <class Work>
double timeOf(Work work) {
    const double start = nowMs();
    work();
    return nowMs() - start;
}

class Samples {
public:
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }

    // By nearest rank. There must be a sample.
    double percentile(double percent) const {
        return values_.at(static_cast<std::size_t>(std::ceil(percent / 100 * values_.size())) - 1);
    }
    double median() const { return percentile(50); }

private:
    std::vector<double> values_;
};

} // namespace bench
