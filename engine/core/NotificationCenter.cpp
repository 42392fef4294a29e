/*
 * Keeps all observers in one roster, which each post walks in full, comparing names. The roster
 * permits changes during a walk, so a callback may observe or forget.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Instance.h"

namespace engine {

void NotificationCenter::observe(const void* owner, std::string_view name, Callback callback,
                                 const bool* gate) {
    const auto same = [&](const Observer& other) { return other.owner == owner && other.name == name; };
    // A second registration under the same owner and name is ignored: the first callback and gate
    // stay.
    if (callback && !observers_.find(same))
        observers_.add({owner, std::string(name), std::move(callback), gate});
}

void NotificationCenter::forget(const void* owner, std::string_view name) {
    observers_.removeIf(
        [&](const Observer& observer) { return observer.owner == owner && observer.name == name; });
}

void NotificationCenter::forgetAll(const void* owner) {
    observers_.removeIf([owner](const Observer& observer) { return observer.owner == owner; });
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    observers_.forEach([&](Observer& observer) {
        // The gate is read at delivery, so the flag must outlive the observer; a message that
        // meets a closed gate is dropped, not kept.
        if (observer.name == name && (!observer.gate || *observer.gate))
            observer.callback(payload);
    });
}

NotificationCenter& notifications() {
    return *instance<NotificationCenter>();
}

} // namespace engine
