/*
 * Decodes requested files on one worker thread and posts each result to the main thread. Paths and
 * callbacks wait in two queues that must stay in step: the worker takes the front path, and its
 * posted result takes the front callback.
 */
#include "engine/render/ImageLoader.h"

#include "engine/core/MainThread.h"
#include "engine/storage/Files.h"

namespace engine {

ImageLoader::ImageLoader()
    : files_(files()), callbacks_(std::make_shared<std::deque<Callback>>()),
      thread_([this](std::stop_token stop) { work(stop); }) {}

void ImageLoader::load(std::string path, Callback done) {
    callbacks_->push_back(std::move(done));
    // Counted before the path is queued, or the worker could finish first and take the count below
    // zero.
    ++unfinished_;
    const std::lock_guard lock(mutex_);
    paths_.push_back(std::move(path));
    requested_.notify_one();
}

void ImageLoader::finishLoads() {
    while (const int count = unfinished_)
        unfinished_.wait(count);
}

std::optional<std::string> ImageLoader::nextPath(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    requested_.wait(lock, stop, [this] { return !paths_.empty(); });
    if (stop.stop_requested())
        return std::nullopt;
    std::string path = std::move(paths_.front());
    paths_.pop_front();
    return path;
}

void ImageLoader::work(std::stop_token stop) {
    while (const auto path = nextPath(stop)) {
        auto bitmap = Bitmap::decode(files_.readBytes(*path));
        postToMainThread([waiting = std::weak_ptr(callbacks_), bitmap = std::move(bitmap)]() mutable {
            const auto callbacks = waiting.lock();
            if (!callbacks)
                return;
            // Taken out before it is called, since a callback may itself call load() and change
            // the queue.
            const Callback done = std::move(callbacks->front());
            callbacks->pop_front();
            done(std::move(bitmap));
        });
        // Lowered only after posting, which is what finishLoads() relies on.
        --unfinished_;
        unfinished_.notify_one();
    }
}

} // namespace engine
