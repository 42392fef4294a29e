// The thread that decodes image files in the background, one after another. Callbacks never leave the main
// thread, and those still waiting when the loader is destroyed are dropped.
#pragma once

#include "engine/render/Bitmap.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Files;

class ImageLoader {
public:
    using Callback = std::function<void(std::optional<Bitmap>)>;

    ImageLoader();

    void load(std::string path, Callback done);
    // Waits until every result is posted, for a host whose runs must not depend on the machine's speed.
    void finishLoads();

private:
    std::optional<std::string> nextPath(std::stop_token stop);
    void work(std::stop_token stop);

    Files& files_;
    // In the order of the requests, which is that of the results too.
    const std::shared_ptr<std::deque<Callback>> callbacks_;
    std::mutex mutex_;
    std::condition_variable_any requested_;
    std::deque<std::string> paths_;
    std::atomic<int> unfinished_ = 0;
    std::jthread thread_;
};

} // namespace engine
