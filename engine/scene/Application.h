// What the engine asks of a game, and tells it, over the life of a run.
#pragma once

namespace engine {

// Bits a pixel.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
    int multisamples = 0;
};

class Application {
public:
    virtual ~Application() = default;

    // Asked before there is a GL context.
    virtual ContextAttributes contextAttributes() const { return {}; }
    // False ends the run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

} // namespace engine
