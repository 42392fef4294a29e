#include "desktop/FramePacer.h"

#include "engine/scene/Stage.h"

#include <thread>
#include <utility>

namespace desktop {

float FramePacer::awaitFrame() {
    using Seconds = std::chrono::duration<float>;
    constexpr auto kInterval = duration_cast<Time::duration>(Seconds(engine::Stage::kFrameInterval));

    std::this_thread::sleep_until(due_);
    const Time now = Time::clock::now();
    // Oversleeping is made up for in the next frame; frames that were missed altogether are not.
    due_ = (now - due_ > kInterval ? now : due_) + kInterval;
    return Seconds(now - std::exchange(last_, now)).count();
}

} // namespace desktop
