// The one source of wall time. It is the system's until a host makes it virtual; from then on it moves
// only with the frames and when the host says so.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    // Since the epoch.
    static std::time_t now();
    static std::int64_t nowMillis();

    static std::tm localNow() { return toLocal(now()); }
    static std::tm toLocal(std::time_t time);
    // The moment of a local date (month 1 to 12) and time of day. Fields out of range carry over.
    static std::time_t fromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static void makeVirtual(std::time_t start);
    static void makeReal();
    // Moves a virtual clock; the system's is left alone.
    static void advance(double seconds);
};

} // namespace engine
