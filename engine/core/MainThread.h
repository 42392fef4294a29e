// The queue through which any thread hands work to the main thread, the one that runs the frames.
#pragma once

#include <functional>

namespace engine {

// The work runs in the next frame, in the order of posting; what it posts in turn waits a frame more. At the
// end of the run, what is still waiting runs before the final save.
void postToMainThread(std::function<void()> work);

void runPostedWork();
void discardPostedWork();

} // namespace engine
