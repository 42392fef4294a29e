#include "engine/scene/Stage.h"

#include "engine/actions/ActionRunner.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <malloc.h>

namespace engine {

namespace {

constexpr float kLongestStep = 0.1f;

void saveToDisk() {
    store().save();
    files().sync();
}

// Left to itself, glibc soon serves even a whole sheet's pixels from its heap, and the holes that they leave
// there stay resident. Smaller pictures do come from the heap, since fresh pages are slow.
void returnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int kMiB = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 3 * kMiB);
    mallopt(M_TRIM_THRESHOLD, 4 * kMiB);
#endif
}

} // namespace

Stage::Stage() : events_(std::make_unique<NotificationCenter>()), input_(std::make_unique<InputRouter>()) {}

Stage::~Stage() = default;

View& Stage::createView() {
    return view_.emplace(frameSize_);
}

void Stage::runScene(Scene* scene) {
    if (scene_) {
        keepForFrame(scene_);
        scene_->onExit();
    }
    scene_ = scene;
    if (scene_)
        scene_->onEnter();
}

void Stage::resume() {
    justResumed_ = std::exchange(paused_, false);
}

bool Stage::launch(Application& application, Size frameSize) {
    returnLargeBlocksToSystem();
    application_ = &application;
    frameSize_ = frameSize;
    const bool launched = application.onLaunch();
    if (!view_)
        createView();
    return launched;
}

void Stage::step(float dt) {
    Clock::advance(dt);
    if (paused_)
        return;
    if (showsStatistics_)
        logStatistics(dt);
    dt = std::clamp(dt, 0.0f, std::exchange(justResumed_, false) ? kFrameInterval : kLongestStep);

    runPostedWork();
    instance<ActionRunner>()->advance(dt);
    scheduler().advance(dt);
    drainReleasePool();
    store().flush();
}

void Stage::draw() {
    if (!view_)
        return;
    renderer().beginFrame(view_->viewport(), view_->visibleSize());
    if (scene_)
        scene_->visit(renderer(), {});
    renderer().endFrame();
}

void Stage::touch(TouchPhase phase, int finger, Vec2 location) {
    if (scene_ && !inBackground_)
        input_->touch(*scene_, phase, finger, location);
}

void Stage::cancelTouches() {
    input_->cancelTouches();
}

template <class Callback, class Argument>
void Stage::tellKeyListeners(Callback callback, Argument argument) {
    if (!scene_ || inBackground_)
        return;
    InputRouter::forEachKeyListener(*scene_, [&](KeyListener& listener) {
        if (listener.*callback)
            (listener.*callback)(argument);
    });
}

void Stage::pressKey(Key key) {
    tellKeyListeners(&KeyListener::pressed, key);
}

void Stage::releaseKey(Key key) {
    tellKeyListeners(&KeyListener::released, key);
}

void Stage::typeText(std::string_view text) {
    tellKeyListeners(&KeyListener::typed, text);
}

void Stage::enterBackground() {
    if (!application_ || std::exchange(inBackground_, true))
        return;
    cancelTouches();
    // As in the frame that would have come: the scene still runs, and the save below keeps what it decides.
    runPostedWork();
    application_->onEnterBackground();
    mixer().setSuspended(true);
    saveToDisk();
}

void Stage::enterForeground() {
    if (!std::exchange(inBackground_, false))
        return;
    mixer().setSuspended(false);
    application_->onEnterForeground();
}

void Stage::takeReports() {
    if (!application_ || (!paused_ && !inBackground_))
        return;
    runPostedWork();
    drainReleasePool();
    saveToDisk();
}

void Stage::contextRecreated() {
    renderer().contextLost();
    events_->post(kRendererRecreated);
}

void Stage::shutdown() {
    stage().cancelTouches();
    // What other threads handed over in the last frame, such as the report of a video that pays, runs
    // while the scene is still there, so that the final save keeps it.
    runPostedWork();
    stage().runScene(nullptr);
    drainReleasePool();
    discardPostedWork();
    saveToDisk();
    destroyInstances();
    // Worker threads have been joined only now.
    discardPostedWork();
}

void Stage::logStatistics(float dt) {
    ++statisticsFrames_;
    statisticsTime_ += dt;
    if (statisticsTime_ < 1)
        return;
    logDebug("%.1f frames a second, %d draw calls", static_cast<float>(statisticsFrames_) / statisticsTime_,
             renderer().drawCalls());
    statisticsFrames_ = 0;
    statisticsTime_ = 0;
}

Stage& stage() {
    return *instance<Stage>();
}

Size visibleSize() {
    const View* view = stage().view();
    return view ? view->visibleSize() : Size{};
}

} // namespace engine
