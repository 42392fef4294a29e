// An OpenGL ES 2 context with a frame buffer of its own and no display. It is current on the thread that
// made it for as long as it lives. Throws std::runtime_error when there is none to be had.
#pragma once

namespace drive {

class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace drive
