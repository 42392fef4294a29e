/*
 * Makes an OpenGL ES 2 context that draws into a pbuffer, through Mesa's surfaceless platform. The
 * constructor picks a configuration, creates surface and context from it and makes them current;
 * the destructor undoes this. All contexts share one display, which is opened on first use.
 */
#include "drive/OffscreenContext.h"

#include "engine/core/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stdexcept>

namespace drive {

namespace {

// Call it directly after the EGL call it checks, since eglGetError tells only of the latest one.
void require(bool done, const char* what) {
    if (!done)
        throw std::runtime_error(engine::format("no OpenGL ES %s (EGL error 0x%x)", what, eglGetError()));
}

// Opened once and never closed: loading the driver is the slow part of making a context.
EGLDisplay display() {
    // If opening throws, the static stays uninitialised and the next call tries again.
    static const EGLDisplay opened = [] {
        EGLDisplay candidate = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        require(eglInitialize(candidate, nullptr, nullptr), "driver");
        return candidate;
    }();
    return opened;
}

EGLConfig chooseConfig() {
    // clang-format off
    constexpr EGLint kWanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig configs[64];
    // Stays 0 when the query fails, so the loop is skipped and the refusal below it follows.
    EGLint count = 0;
    eglChooseConfig(display(), kWanted, configs, std::size(configs), &count);
    for (int i = 0; i < count; ++i) {
        // Deeper colours are listed first.
        EGLint redBits = 0;
        // The sizes asked for are minimums, so a 10-bit format can match as well; it is passed
        // over for one of exactly 8 bits.
        if (eglGetConfigAttrib(display(), configs[i], EGL_RED_SIZE, &redBits) && redBits == 8)
            return configs[i];
    }
    require(false, "frame buffer with a stencil");
    // Not reached, because require has thrown.
    return nullptr;
}

} // namespace

OffscreenContext::OffscreenContext(int width, int height) {
    const EGLConfig config = chooseConfig();
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display(), config, size);
    require(surface_ != EGL_NO_SURFACE, "frame buffer of that size");
    context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    require(context_ != EGL_NO_CONTEXT && eglMakeCurrent(display(), surface_, surface_, context_), "context");
}

OffscreenContext::~OffscreenContext() {
    // Another context may be current by now, and that one must stay bound.
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), context_);
    eglDestroySurface(display(), surface_);
}

} // namespace drive
