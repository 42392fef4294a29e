// The window and its GL context, which is current for as long as the window lives. The picture keeps the
// shape of the screen that the game was started with, whatever shape the window is given.
// Throws std::runtime_error when there is no display or no OpenGL ES.
#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
struct ContextAttributes;
}

namespace desktop {

class Window {
public:
    // The connection to the display, which a window needs and which outlives it. Made first of all, so that
    // where there is no display the game stops before it touches anything.
    class Display {
    public:
        Display();
        Display(const Display&) = delete;
        ~Display();
    };

    // As large as the screen, or as much smaller as the display requires.
    Window(const Display& display, engine::Size screen, const engine::ContextAttributes& attributes);

    // In a box of its own on the display that a window would open on, until the player has closed it; where
    // there is none, or no box can be shown on it, nothing happens.
    static void tell(const std::string& message);

    // Where the picture goes, in the surface's pixels.
    engine::Rect viewport() const;
    // From a mouse position, which counts from the top left and not always in pixels.
    engine::Vec2 toSurface(int x, int y) const;
    void present();

private:
    engine::Size surfaceSize() const;

    engine::Size screen_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

// The largest rectangle of that shape, in whole pixels, in the middle of the surface.
engine::Rect letterbox(engine::Size shape, engine::Size surface);

} // namespace desktop
