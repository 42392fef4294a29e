// Named messages between parts that do not know each other. Posting is synchronous and reaches the
// observers in the order in which they came; the payload lives only for the call. An owner observes a name
// at most once. Nodes use this through their own `observe`.
#pragma once

#include "engine/core/Roster.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

class NotificationCenter {
public:
    using Callback = std::function<void(Object* payload)>;

    // With a `gate`, the observer hears nothing while that flag is false.
    void observe(const void* owner, std::string_view name, Callback callback, const bool* gate = nullptr);
    void forget(const void* owner, std::string_view name);
    void forgetAll(const void* owner);

    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        const bool* gate;
    };

    Roster<Observer> observers_;
};

NotificationCenter& notifications();

} // namespace engine
