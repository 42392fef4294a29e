/*
 * Ends a run by unwinding the registered actions, emptying the release pool before the first and
 * after each.
 */
#include "engine/core/Instance.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>> shutdownActions;
}

void atShutdown(std::function<void()> action) {
    shutdownActions.push_back(std::move(action));
}

void destroyInstances() {
    drainReleasePool();
    while (!shutdownActions.empty()) {
        // Taken off the list first, because an action may register more.
        const auto action = std::move(shutdownActions.back());
        shutdownActions.pop_back();
        action();
        drainReleasePool();
    }
}

} // namespace engine
