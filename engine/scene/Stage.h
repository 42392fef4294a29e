// One run of an application: the view, the running scene and the frames. A host makes a GL context
// current, launches the application, feeds in time and input, and shuts down while the context lives.
// A frame is stepped and drawn separately, and nothing but pixels depends on the drawing.
#pragma once

#include "engine/core/Object.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/View.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Application;
class InputRouter;
class NotificationCenter;
class Scene;

// Posted on Stage::events after the GL context was replaced.
inline constexpr std::string_view kRendererRecreated = "event_renderer_recreated";

class Stage {
public:
    static constexpr float kFrameInterval = 1.0f / 60;

    Stage();
    ~Stage();

    // --- For the game

    // Null until it is created.
    View* view() { return view_ ? &*view_ : nullptr; }
    View& createView();

    Scene* scene() const { return scene_; }
    // Takes the place of the running scene at once.
    void runScene(Scene* scene);

    // While paused, frames do nothing: see takeReports for what other threads hand over meanwhile.
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }

    // Asks the host to end the run.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    // Logs the frame rate and the draw calls once a second.
    void setShowsStatistics(bool shows) { showsStatistics_ = shows; }

    // The engine's own events, apart from the game's notifications.
    NotificationCenter& events() { return *events_; }

    // --- For the host

    // The application must outlive the run.
    bool launch(Application& application, Size frameSize);
    // Runs timers, actions and posted work, stores what changed and frees what was removed. A long `dt` is
    // capped, so that a pause or a load does not make animations jump. Moves a virtual clock by `dt`.
    void step(float dt);
    void draw();

    // `location` is in points.
    void touch(TouchPhase phase, int finger, Vec2 location);
    void cancelTouches();
    void pressKey(Key key);
    void releaseKey(Key key);
    void typeText(std::string_view text);

    // Runs what other threads posted before it, such as the report of a video that pays, and saves it all
    // to disk: after this, the process may be killed without another call.
    void enterBackground();
    void enterForeground();
    // For after another thread has posted work, such as a report of the platform. While paused or in the
    // background, where no frame comes, it runs that work and saves what it decides to disk; the clock,
    // timers and actions stay still and nothing is drawn, so what shows it waits for the frames after
    // resuming. Otherwise it does nothing, and the next frame runs the work.
    void takeReports();
    // Call with the new context current.
    void contextRecreated();

    // Ends the run: runs the work posted since the last frame, saves, and destroys the scene and every
    // instance, the stage included.
    static void shutdown();

private:
    template <class Callback, class Argument>
    void tellKeyListeners(Callback callback, Argument argument);
    void logStatistics(float dt);

    Application* application_ = nullptr;
    Size frameSize_;
    std::optional<View> view_;
    std::unique_ptr<NotificationCenter> events_;
    std::unique_ptr<InputRouter> input_;
    Ref<Scene> scene_;
    float statisticsTime_ = 0;
    int statisticsFrames_ = 0;
    bool paused_ = false;
    bool justResumed_ = false;
    bool inBackground_ = false;
    bool quitting_ = false;
    bool showsStatistics_ = false;
};

Stage& stage();
// The size of the window in points, all of which is visible.
Size visibleSize();

} // namespace engine
