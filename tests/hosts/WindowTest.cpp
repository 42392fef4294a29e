/*
 * Runs a desktop window in the test's own process with queued SDL events as input, and checks what
 * reaches the application inside it. play() builds a host around a Witness, whose scene runs the
 * script; the host hands the queued events on, the Witness writes a line for what it hears, and an
 * SDL_QUIT queued last ends the run. Where the lines are compared they are compared whole, so an
 * event that ought to be ignored would show as an extra line. Tests that need another process
 * start the built programs through a shell.
 */
#include "desktop/DesktopHost.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/ProgramFolder.h"
#include "support/ReadOnlyFolder.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <optional>

using namespace engine;
using testing::ElementsAre;

namespace {

using Lines = std::vector<std::string>;

// 200 by 400 points. It notes all that reaches it, and has the script played to it as it launches.
class Witness : public Application {
public:
    Witness(Lines& heard, std::function<void()> script) : heard_(heard), script_(std::move(script)) {}

    bool onLaunch() override {
        stage().createView().setDesignResolution({200, 400}, FitPolicy::FixedWidth);
        Scene* scene = create<Scene>();
        stage().runScene(scene);
        TouchListener* touches = scene->addTouchListener();
        touches->began = noteTouch("down");
        touches->moved = noteTouch("move");
        touches->ended = noteTouch("up");
        touches->cancelled = noteTouch("cancel");
        KeyListener* keys = scene->addKeyListener();
        keys->pressed = [this](Key key) { heard_.push_back(format("press %d", static_cast<int>(key))); };
        keys->released = [this](Key key) { heard_.push_back(format("release %d", static_cast<int>(key))); };
        scene->after(0, "script", script_);
        return true;
    }
    void onEnterBackground() override { heard_.push_back("background"); }
    void onEnterForeground() override { heard_.push_back("foreground"); }

private:
    // The closure keeps only the pointer, so `phase` must be a string literal or outlive the
    // listener.
    std::function<bool(Touch&)> noteTouch(const char* phase) {
        return [this, phase](Touch& touch) {
            heard_.push_back(format("%s %.0f,%.0f", phase, touch.location.x, touch.location.y));
            return true;
        };
    }

    // Belongs to play(), which still holds it when the host and this application are gone.
    Lines& heard_;
    std::function<void()> script_;
};

// SDL copies the event into its queue and returns, so the host handles it after the script. What a
// script calls directly, such as SDL_SetWindowSize, is done before that.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void button(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = which,
                     .state = down,
                     .x = x,
                     .y = y}});
}

void motion(int x, int y) {
    push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
}

void escape(bool down, bool repeat = false) {
    push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                  .state = down,
                  .repeat = repeat,
                  .keysym = {.sym = SDLK_ESCAPE}}});
}

void windowEvent(Uint8 kind) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
}

// In a window of 100 by 200 pixels that no display shows.
Lines play(std::function<void()> script, const std::string& dataFolder) {
    // Both must be set before the host starts SDL. They stay set for the rest of the process and
    // pass to the shells it starts.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Lines heard;
    const auto scriptThenQuit = [&] {
        script();
        push({.type = SDL_QUIT});
    };
    // The host is a temporary: it is destroyed at the end of this statement, before the lines are
    // returned and before the caller can look at the folder.
    desktop::DesktopHost(std::make_unique<Witness>(heard, scriptThenQuit),
                         {assetsOfProgram(), dataFolder, {100, 200}})
        .run();
    return heard;
}

Lines play(std::function<void()> script) {
    const TempFolder data;
    return play(std::move(script), data.path());
}

// At 300 by 200 pixels the picture is 100 by 200 between bars of 100, at 2 points a pixel, with y
// counted upwards. Pixel (100, 199) has its centre half a pixel inside the lower left corner,
// hence 1,1. A press that begins in a bar is no touch, but one begun on the picture may leave it:
// pixel 99 is half a pixel to the left, hence -1. The other mouse button and motion without a
// press are not heard.
TEST(WindowTest, TheMouseIsAFingerOnTheLetterboxedPicture) {
    const Lines heard = play([] {
        motion(10, 10);
        button(true, 10, 10, SDL_BUTTON_RIGHT);
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 200);
        button(true, 50, 100);
        button(false, 50, 100);
        button(true, 100, 199);
        motion(99, 0);
        button(false, 199, 0);
    });
    EXPECT_THAT(heard, ElementsAre("down 1,1", "move -1,399", "up 199,399"));
}

// A release without a press and a repeated press add no line. The touch is cancelled where it last
// was, and the button's later release is then not heard as "up".
TEST(WindowTest, EscapeIsTheBackKeyAndLeavingTheWindowCancelsTheTouch) {
    const Lines heard = play([] {
        escape(false);
        escape(true);
        escape(true, true);
        escape(false);
        button(true, 0, 199);
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        button(false, 0, 199);
        windowEvent(SDL_WINDOWEVENT_MINIMIZED);
        windowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    EXPECT_THAT(heard,
                ElementsAre("press 6", "release 6", "down 1,1", "cancel 1,1", "background", "foreground"));
}

TEST(WindowTest, AWindowKeepsASecondCopyOffItsFolderUntilItIsClosed) {
    const TempFolder data;
    const std::string secondCopy = "./plankor-drive --data " + data.path();
    int whileOpen = 0;
    // The script blocks on the second copy while the window is open, so 3 is the exit code of a
    // copy that finds the folder taken. Once play() has returned the same command ends with 0.
    play([&] { whileOpen = runShell(secondCopy).exitCode; }, data.path());
    EXPECT_EQ(whileOpen, 3);
    EXPECT_EQ(runShell(secondCopy).exitCode, 0);
}

// There may be saves to play on from; and the folder's owner, who can write there, plays and saves meanwhile.
TEST(WindowTest, AReadOnlyFolderIsPlayedFromWithoutKeepingOutACopyThatCanSave) {
    const TempFolder data;
    { const FolderLock earlierRun(data.path()); }
    // Optional so that the script can end the read-only state in the middle of the run. The lock
    // above is taken and dropped first, while the folder can still be written to.
    std::optional<ReadOnlyFolder> readOnly(std::in_place, data.path());
    ShellResult owner;
    const Lines heard = play(
        [&] {
            readOnly.reset();
            // Runs to its end while the window is still open on the same folder. The key press
            // pushed afterwards shows that the window goes on playing.
            owner = runShell("echo 'put mark 7' | ./plankor-drive --data " + data.path());
            escape(true);
        },
        data.path());
    EXPECT_THAT(heard, ElementsAre("press 6"));
    EXPECT_EQ(owner.exitCode, 0) << owner.errors;
    EXPECT_THAT(data.read("preferences.xml"), testing::HasSubstr("mark"));
}

TEST(WindowTest, TheGameOpensOnASmallDisplayWithoutSoundAndSavesWhenItIsEnded) {
    const TempFolder home;
    // The loop waits for a preferences file that is not empty, and stops too if the game has died,
    // so it cannot hang on a crash. `wait` comes last, which makes the game's exit status that of
    // the script.
    home.write("script", R"(
        "$1" & game=$!
        window=$(xdotool search --sync --onlyvisible --name '^Plankor$')
        xdotool getwindowgeometry --shell "$window" | grep -E 'WIDTH|HEIGHT'
        until [[ -s $XDG_DATA_HOME/plankor/preferences.xml ]] || ! kill -0 $game; do sleep 0.1; done
        kill -TERM $game
        wait $game
    )");
    // Earlier tests may have left SDL_VIDEODRIVER set to "offscreen", and a Wayland session would
    // draw the window away from the virtual X display; both are unset so that xdotool can find it.
    // The window keeps the shape of 1 to 2 and takes 432 of the 480 lines, so it is 216 wide.
    const ShellResult result = runShell("unset SDL_VIDEODRIVER WAYLAND_DISPLAY\n"
                                        "export SDL_AUDIODRIVER=none-such XDG_DATA_HOME=" +
                                        home.path() + "\nxvfb-run -a -s '-screen 0 640x480x24' bash " +
                                        home.path("script") + " '" + assetsOfProgram() + "../plankor'");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "WIDTH=216\nHEIGHT=432\n");
}

} // namespace
