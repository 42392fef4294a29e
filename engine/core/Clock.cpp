/*
 * Tells the time from the system, or from a stored count while one is set; whether that optional
 * holds a value is the whole switch between the two.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine {

namespace {
// Microseconds keep the rounding of frame steps small: 1/60 s adds 16667, where whole milliseconds
// would add 17.
std::optional<std::int64_t> virtualMicros;
}

std::time_t Clock::now() {
    return nowMillis() / 1000;
}

std::int64_t Clock::nowMillis() {
    using namespace std::chrono;
    if (virtualMicros)
        return *virtualMicros / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm Clock::toLocal(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::time_t Clock::fromLocal(int year, int month, int day, int hour, int minute, int second) {
    // tm counts months from 0 and years from 1900, so March 2024 becomes 2 and 124. The -1 leaves
    // it to mktime to work out daylight saving.
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

void Clock::makeVirtual(std::time_t start) {
    virtualMicros = std::int64_t{start} * 1'000'000;
}

void Clock::makeReal() {
    virtualMicros.reset();
}

void Clock::advance(double seconds) {
    if (virtualMicros)
        *virtualMicros += std::llround(seconds * 1e6);
}

} // namespace engine
