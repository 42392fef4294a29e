// The one instance of a class for one run of the application. Instances are made on first use, on the
// main thread, and destroyed when the run ends, so a process can run the application again from scratch.
#pragma once

#include <functional>

namespace engine {

// Runs `action` when the run ends. Actions run in the reverse order of their registration.
void atShutdown(std::function<void()> action);
// Ends the run: performs those actions, and whatever they register, until none is left.
void destroyInstances();

namespace detail {
template <class T>
inline T* instanceSlot = nullptr;
}

// The instance, or null when nobody has asked for it yet.
template <class T>
T* existingInstance() {
    return detail::instanceSlot<T>;
}

template <class T>
void destroyInstance() {
    T* doomed = detail::instanceSlot<T>;
    detail::instanceSlot<T> = nullptr;
    delete doomed;
}

// T's constructor must not ask for the instance; set-up that may belongs in `setUp`.
template <class T>
T* instance(void (*setUp)(T&) = nullptr) {
    T*& slot = detail::instanceSlot<T>;
    if (!slot) {
        slot = new T;
        atShutdown(&destroyInstance<T>);
        if (setUp)
            setUp(*slot);
    }
    return slot;
}

} // namespace engine
