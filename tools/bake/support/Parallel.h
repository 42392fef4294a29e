// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

// The work must not throw.
template <class Items, class Work>
void forEachInParallel(Items& items, const Work& work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t i = next++; i < items.size(); i = next++)
            work(items[i]);
    };
    const size_t count = std::min<size_t>(std::thread::hardware_concurrency(), items.size());
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < count; ++i)
        helpers.emplace_back(drain);
    drain();
}

} // namespace bake
