#include "desktop/DesktopHost.h"

#include "app/GameApplication.h"
#include "desktop/DesktopJava.h"
#include "desktop/FramePacer.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFiles.h"

#include <SDL.h>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace desktop {

using namespace engine;

namespace {

constexpr int kFinger = 0;
// A signal to end does not always wake the wait for an event.
constexpr int kBackgroundWaitMillis = 250;

// Where there is no device, the sound libraries complain at length on standard error.
void openSoundQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    const bool opened = mixer().open();
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    if (!opened)
        logDebug("no sound: %s", SDL_GetError());
}

bool copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

// Empty when the run saves as it should. Reads the saves, as the game would as it opens: one that cannot be
// read stops all saving in this run.
std::string whyNothingIsSaved(const std::string& folder, bool writable) {
    const std::string lead = "Nothing will be saved in this run.\n\n";
    if (!writable)
        return lead + "This copy of the game cannot write to the folder\n" + folder +
               ",\nso it plays on from what is saved there.";
    store();
    if (!saves().isSaving())
        return lead + "The saves in the folder\n" + folder +
               "\ncannot be read, and are kept as they are.\n"
               "The game saves again once it is started with them readable.";
    return {};
}

} // namespace

DesktopHost::DesktopHost(std::unique_ptr<Application> application, Setup setup)
    : setup_(std::move(setup)), application_(std::move(application)), folderLock_(mountFolders(setup_)),
      window_(display_, setup_.screen, application_->contextAttributes()) {}

DesktopHost::~DesktopHost() {
    installJava(nullptr);
    standIn_.reset();
    Stage::shutdown();
}

void DesktopHost::run() {
    launch();
    FramePacer pacer;
    while (!stage().isQuitting()) {
        const float dt = pacer.awaitFrame();
        if (minimised_)
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMillis);
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        if (!minimised_)
            frame(dt);
    }
}

// Nothing in the folder is read or written before it is locked.
FolderLock DesktopHost::mountFolders(const Setup& setup) {
    files().setPackagedRoot(setup.assetsFolder);
    const bool writable = files().setWritableFolder(setup.dataFolder);
    // A folder that is only read-only may hold the player's saves, and the game plays on from them.
    if (!writable && !files().folderExists(files().writableFolder()))
        throw std::runtime_error("cannot write to the folder " + setup.dataFolder);
    FolderLock lock(setup.dataFolder);
    if (!writable)
        logError("%s is read-only; nothing will be saved", setup.dataFolder.c_str());
    // The player may not have started the game from a terminal, where the log goes.
    if (const std::string reason = whyNothingIsSaved(setup.dataFolder, writable); !reason.empty())
        Window::tell(reason);
    return lock;
}

void DesktopHost::launch() {
    openSoundQuietly();
    standIn_ = std::make_unique<DesktopJava>(copyToClipboard);
    installJava(standIn_.get());
    if (!stage().launch(*application_, setup_.screen))
        throw std::runtime_error("the game did not launch");
    stage().view()->setViewport(window_.viewport());
}

void DesktopHost::frame(float dt) {
    if (standIn_->coversGame())
        cancelTouch();
    standIn_->step();
    stage().step(dt);
    stage().draw();
    window_.present();
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: stage().quit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: stage().typeText(event.text.text); break;
    case SDL_MOUSEMOTION: handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                        event.button.x, event.button.y);
        break;
    }
}

void DesktopHost::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: stage().view()->setViewport(window_.viewport()); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouch(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised_ = true;
        cancelTouch();
        stage().enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised_ = false;
        stage().enterForeground();
        break;
    }
}

// The game acts on the back key's release, so it must not get the release of a press that it did not get.
void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    const auto pass = [pressed](Key key) { pressed ? stage().pressKey(key) : stage().releaseKey(key); };
    switch (event.keysym.sym) {
    case SDLK_BACKSPACE: pass(Key::Backspace); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: pass(Key::Enter); break;
    case SDLK_ESCAPE:
        if (event.repeat)
            break;
        if (pressed && standIn_->coversGame())
            standIn_->back();
        else if (std::exchange(backHeld_, pressed) != pressed)
            pass(Key::Back);
        break;
    }
}

// A touch begins only on the picture, and may then wander off it.
void DesktopHost::handleMouse(TouchPhase phase, int x, int y) {
    const View& view = *stage().view();
    const Vec2 pixel = window_.toSurface(x, y);
    if (phase == TouchPhase::Began) {
        cancelTouch();
        touching_ = view.viewport().contains(pixel) && !standIn_->coversGame();
    }
    if (!touching_)
        return;
    touching_ = phase != TouchPhase::Ended;
    stage().touch(phase, kFinger, view.toPoints(pixel));
}

void DesktopHost::cancelTouch() {
    if (std::exchange(touching_, false))
        stage().cancelTouches();
}

} // namespace desktop
