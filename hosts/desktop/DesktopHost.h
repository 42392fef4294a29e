// The game in a window: the mouse is the finger, Escape is the back key, and a minimised window is in the
// background. What keeps the game from starting throws std::runtime_error, with one line for the user;
// engine::FolderLock::InUse when another copy of the game runs on the writable folder.
#pragma once

#include "desktop/Window.h"
#include "engine/input/Touch.h"
#include "engine/storage/FolderLock.h"

#include <memory>
#include <string>

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine {
class Application;
}

namespace desktop {

class DesktopJava;

class DesktopHost {
public:
    struct Setup {
        std::string assetsFolder;
        std::string dataFolder;
        // In pixels.
        engine::Size screen;
    };

    DesktopHost(std::unique_ptr<engine::Application> application, Setup setup);
    ~DesktopHost();

    // Until the window is closed, the process is told to end, or the game quits.
    void run();

private:
    static engine::FolderLock mountFolders(const Setup& setup);
    void launch();
    void frame(float dt);

    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouse(engine::TouchPhase phase, int x, int y);
    void cancelTouch();

    Setup setup_;
    std::unique_ptr<engine::Application> application_;
    // Nothing is made in the folder for a game that has no display to show itself on.
    Window::Display display_;
    // Before the window, which a second copy of the game does not open.
    engine::FolderLock folderLock_;
    Window window_;
    std::unique_ptr<DesktopJava> standIn_;
    bool touching_ = false;
    bool backHeld_ = false;
    bool minimised_ = false;
};

} // namespace desktop
