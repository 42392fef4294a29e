// Turns draw commands into OpenGL ES 2.0 calls. Commands take effect in the order given; neighbours with
// equal materials are gathered into one draw call, unless a very large picture is cheaper on its own.
// A steady frame allocates nothing.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

class Batch;
class ClipStack;

struct MaskRule {
    // Shows what lies outside the mask instead of inside.
    bool inverted = false;
    // Only pixels more opaque than this belong to the mask; from 1 up, all that are drawn do.
    float alphaThreshold = 1;
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    // `viewport` is the part of the surface, in pixels, that shows `points`; the rest is black.
    void beginFrame(const Rect& viewport, Size points);
    void endFrame();

    void drawQuads(const Material& material, std::span<const Quad> quads, const Transform& transform);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       const Transform& transform);
    void drawStrip(const Material& material, std::span<const Vertex> vertices, const Transform& transform);
    // Runs raw GL calls at this place in the order, and counts them as one draw call.
    void drawCustom(const std::function<void()>& commands);
    // Puts a drawing off until the end of the frame, outside all masks. Lower layers are drawn first.
    void defer(int layer, std::function<void()> drawing);

    // Between push and pop only what the mask covers is drawn. Masks and scissors nest.
    void pushMask(MaskRule rule, const std::function<void()>& drawMask);
    void popMask();
    void pushScissor(const Rect& worldRect);
    void popScissor();

    // Whether any of a node's rectangle is on the screen.
    bool isOnScreen(const Transform& transform, Size size) const;
    float pixelsPerPoint() const;

    // Of the last frame.
    int drawCalls() const;
    Bitmap readPixels() const;

    // The context is a new one: every GL name made before is void.
    void contextLost();

private:
    struct Deferred {
        int layer;
        std::function<void()> drawing;
    };

    void submit(const Material& material, std::span<Vertex> strip, const Transform& transform);
    void resetState();
    void flush();
    void applyProgram(const Material& material);

    std::unique_ptr<Batch> batch_;
    std::unique_ptr<ClipStack> clips_;
    std::vector<Deferred> deferred_;
    Rect viewport_;
    Size points_{1, 1};
    int drawCalls_ = 0;
};

Renderer& renderer();

} // namespace engine
