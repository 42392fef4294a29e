/*
 * Gathers work under a lock and runs it in batches with the lock released, so that running work
 * may itself post.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::lock_guard lock(queueMutex);
    // Leaves an empty queue behind, so whatever the batch posts waits for the next call.
    return std::exchange(queue, {});
}

} // namespace

void postToMainThread(std::function<void()> work) {
    if (!work)
        return;
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(work));
}

void runPostedWork() {
    for (const auto& work : takeQueue())
        work();
}

void discardPostedWork() {
    takeQueue();
}

} // namespace engine
