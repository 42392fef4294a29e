/*
 * Opens an SDL window with an OpenGL ES 2 context and converts between the game's screen shape,
 * the window as the mouse counts it and the surface in pixels. A Display comes first, because it
 * chooses the video driver and starts SDL. letterbox() serves twice: it shrinks the window to fit
 * the display and places the picture on the surface. Failures while opening throw with SDL's own
 * error text, while tell() needs no Display and reports its failure only on standard error.
 */
#include "desktop/Window.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace desktop {

using namespace engine;

namespace {

constexpr const char* kName = "Plankor";
// The rest is left for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.9f;

// SDL_GetError() holds the latest failure, so the check must directly follow the SDL call that it
// judges.
void require(bool done, const char* what) {
    if (!done)
        throw std::runtime_error(format("cannot open %s: %s", what, SDL_GetError()));
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back to a driver that shows nothing.
const char* videoDrivers() {
    // The user's own choice goes through unchanged. Otherwise X11 is tried before Wayland when
    // both are there.
    if (isSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("DISPLAY"))
        return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (isSet("WAYLAND_DISPLAY"))
        return "wayland";
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// With 1920x1080 usable, the room is 1728x972, so a wanted 720x1440 is scaled by 0.675 to 486x972.
// If SDL cannot tell the bounds, the wanted size stands.
Size fittedToDisplay(Size wanted) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return wanted;
    const Size room = Size(display.w, display.h) * kShareOfDisplay;
    return wanted.width <= room.width && wanted.height <= room.height ? wanted
                                                                      : letterbox(wanted, room).size();
}

SDL_Window* openWindow(Size size, const ContextAttributes& attributes) {
    const std::pair<SDL_GLattr, int> settings[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        // A compositor would let the desktop shine through a window that has alpha.
        {SDL_GL_ALPHA_SIZE, 0},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
        {SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples},
    };
    // SDL reads these when it creates the window, so setting them later would have no effect on
    // it.
    for (const auto& [name, value] : settings)
        SDL_GL_SetAttribute(name, value);
    SDL_Window* window =
        SDL_CreateWindow(kName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window, "a window");
    return window;
}

} // namespace

Window::Display::Display() {
    // Throws before SDL is started if there is no display. The override is needed because a hint
    // of normal priority loses to the environment variable, which videoDrivers() has already
    // considered.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_APP_NAME, kName);
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "the display");
}

Window::Display::~Display() {
    SDL_Quit();
}

// The Display is not used, only demanded, as proof that SDL is running. The context is declared
// after the window and is therefore destroyed before it.
Window::Window(const Display&, Size screen, const ContextAttributes& attributes)
    : screen_(screen), window_(openWindow(fittedToDisplay(screen), attributes), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    require(context_ != nullptr, "an OpenGL ES 2 context");
    SDL_GL_SetSwapInterval(1);
}

// SDL would show the box on any display it can reach, also for a game that shows its window on none.
void Window::tell(const std::string& message) {
    // A driver chosen by the user that is neither X11 nor Wayland gets no box, since nobody would
    // see it.
    std::string drivers;
    try {
        drivers = videoDrivers();
    } catch (const std::runtime_error&) {
        return;
    }
    if ((drivers.find("x11") != std::string::npos || drivers.find("wayland") != std::string::npos) &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kName, message.c_str(), nullptr) != 0)
        std::fprintf(stderr, "plankor: cannot show a box to say so: %s\n", SDL_GetError());
}

Rect Window::viewport() const {
    return letterbox(screen_, surfaceSize());
}

Vec2 Window::toSurface(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Takes the middle of the mouse's pixel and turns y to count from the bottom. In a 720x1440
    // window with a 1440x2880 surface, (0, 0) becomes (0.5, 1439.5) and then (1, 2879).
    return Vec2(x + 0.5f, height - y - 0.5f) * surfaceSize().extent() / Vec2(width, height);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

Size Window::surfaceSize() const {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

Rect letterbox(Size shape, Size surface) {
    // The tighter side sets the scale: 720x1440 on a 1000x1000 surface gives 500x1000 at x = 250,
    // y = 0.
    const float scale = std::min(surface.width / shape.width, surface.height / shape.height);
    // At least one pixel, so that a very small surface does not yield an empty viewport.
    const float width = std::max(std::round(shape.width * scale), 1.0f);
    const float height = std::max(std::round(shape.height * scale), 1.0f);
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

} // namespace desktop
