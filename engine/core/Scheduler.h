// Timers, each known by its owner and a key. At most one timer runs under an owner and key: asking for it
// again while it is pending restarts it with the new times and keeps the pending callback.
// A timer starts counting with the next frame. It fires once for every interval that has passed, several
// times in a frame when its interval is shorter; with an interval of 0 it fires once a frame. Nodes use this
// through their own `after` and `every`.
#pragma once

#include "engine/core/Roster.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct TimerPlan {
    static constexpr int kEndless = -1;

    // Seconds to the first call, and between calls.
    float delay = 0;
    float interval = 0;
    int calls = 1;
};

class Scheduler {
public:
    // Receives the seconds since its last call.
    using Callback = std::function<void(float)>;

    // With a `gate`, the timer stands still while that flag is false.
    void start(const void* owner, std::string_view key, TimerPlan plan, Callback callback,
               const bool* gate = nullptr);
    void after(const void* owner, float delay, std::string_view key, std::function<void()> callback,
               const bool* gate = nullptr);

    bool isPending(const void* owner, std::string_view key) const;
    void cancel(const void* owner, std::string_view key);
    void cancelAll(const void* owner);

    void advance(float dt);

private:
    struct Timer {
        const void* owner;
        std::string key;
        Callback callback;
        const bool* gate;
        TimerPlan plan;
        float sinceLastCall = 0;
        bool counting = false;
    };

    Timer* find(const void* owner, std::string_view key) const;
    void advance(Timer& timer, float dt);
    bool stillRunning(const Timer& timer) const;

    Roster<Timer> timers_;
};

Scheduler& scheduler();

} // namespace engine
