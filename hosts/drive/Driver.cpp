/*
 * Runs the game without a window, frame by frame and on a virtual clock, for a caller who plays
 * both the user and the Java part. start() makes the context, the application and the stage; input
 * and waiting then go through frames(), and tree(), draw() and pixels() show the outcome. The
 * clock, the Java table and the folder lock belong to the driver and outlast a run, so dates,
 * answers and stored values can be prepared before start(). What needs a running game throws
 * Refusal without one.
 */
#include "drive/Driver.h"

#include "drive/OffscreenContext.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace drive {

using namespace engine;

namespace {

constexpr double kSettleTime = 0.1;

// Rounded up, but not over the rounding error of a float such as 0.1f.
int framesIn(double seconds) {
    // At 60 frames a second, 0.1f comes to slightly more than 6 frames; without the 0.01 taken off
    // it would be rounded up to 7.
    return static_cast<int>(std::ceil(seconds / Stage::kFrameInterval - 0.01));
}

} // namespace

Driver::Driver(Subject subject, std::string dataFolder, std::string assetsFolder)
    : subject_(std::move(subject)), dataFolder_(std::move(dataFolder)),
      assetsFolder_(std::move(assetsFolder)) {
    if (!mountFolders())
        throw Refusal("cannot write to the folder " + dataFolder_);
    folderLock_.emplace(dataFolder_);
    // The clock starts at the real time but no longer follows it.
    Clock::makeVirtual(Clock::now());
    java_.setObserver([this](const JavaCall& call) { calls_.push_back(call); });
    installJava(&java_);
}

Driver::~Driver() {
    // The run ends while the Java table and the virtual clock are still in place, since the
    // application's destructor may use them.
    endRun();
    installJava(nullptr);
    Clock::makeReal();
}

void Driver::setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Driver::setDate(int year, int month, int day, int hour, int minute, int second) {
    Clock::makeVirtual(Clock::fromLocal(year, month, day, hour, minute, second));
}

void Driver::skip(double seconds) {
    // Only the clock moves and no frame runs, unlike in wait(): skip(86400) puts the game a day
    // ahead at its next frame.
    Clock::advance(seconds);
}

void Driver::put(std::string_view key, KeyValueStore::Value value) {
    store().set(key, std::move(value));
}

std::optional<KeyValueStore::Value> Driver::get(std::string_view key) const {
    return store().get(key);
}

void Driver::start() {
    if (isRunning())
        throw Refusal("already started");
    context_ = std::make_unique<OffscreenContext>(width_, height_);
    // Set at each start, because endRun() destroys the engine's instances.
    mixer().setObserver([this](const std::string& file) { sounds_.push_back(file); });
    application_ = subject_.create();
    // After the application's constructor, which seeds the C library's generator with the time.
    Random::seed(seed_);
    if (!stage().launch(*application_, {width_, height_})) {
        // Clears away the half-made run, so that start() can be tried again.
        stop();
        throw Refusal("the application did not launch");
    }
}

void Driver::stop() {
    endRun();
    // The folders are mounted again after the instances are gone, so that put() and get() work
    // between runs.
    mountFolders();
}

bool Driver::hasQuit() const {
    return isRunning() && stage().isQuitting();
}

Size Driver::screenSize() const {
    requireRunning();
    return visibleSize();
}

void Driver::frames(int count) {
    requireRunning();
    // Ends early once the game quits, so fewer frames than asked may run.
    for (; count > 0 && !hasQuit(); --count) {
        // Pending images are finished before the step, so that their arrival does not depend on
        // the speed of the machine. A loader that does not exist yet is not created for this.
        if (ImageLoader* loader = existingInstance<ImageLoader>())
            loader->finishLoads();
        stage().step(Stage::kFrameInterval);
        if (frameObserver_)
            frameObserver_();
    }
}

void Driver::wait(double seconds) {
    frames(framesIn(seconds));
}

void Driver::background() {
    requireRunning();
    stage().enterBackground();
}

void Driver::foreground() {
    requireRunning();
    stage().enterForeground();
}

void Driver::loseContext() {
    requireRunning();
    // The size comes from the running view, as setScreenSize() may have been called since the
    // start.
    const Size frame = stage().view()->frameSize();
    // The new context is made before the assignment destroys the old one; the stage is told only
    // once it is there.
    context_ = std::make_unique<OffscreenContext>(frame.width, frame.height);
    stage().contextRecreated();
}

void Driver::touch(TouchPhase phase, Vec2 point, int finger) {
    requireRunning();
    stage().touch(phase, finger, point);
    // Frames run after each phase, so the game never gets a press and its release in one step.
    frames();
}

void Driver::tap(Vec2 point) {
    down(point);
    up(point);
    wait(kSettleTime);
}

void Driver::tap(std::string_view nameOrPicture) {
    const Rect screen({}, screenSize());
    const std::vector<NodeInfo> nodes = tree();
    // Searches from the end, so that of several matches the topmost is taken. Its middle must be
    // on the screen, because that is where the tap lands.
    const auto topmost = std::find_if(nodes.rbegin(), nodes.rend(), [&](const NodeInfo& node) {
        return node.isCalled(nameOrPicture) && screen.contains(node.box.middle());
    });
    if (topmost == nodes.rend())
        throw Refusal("no visible node has the name or picture " + std::string(nameOrPicture));
    tap(topmost->box.middle());
}

void Driver::tap(const Node* node) {
    if (!node)
        throw Refusal("there is no node to tap");
    tap(node->worldBox().middle());
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    // At least one step, which also keeps the division below from dividing by zero.
    const int steps = std::max(framesIn(seconds), 1);
    // With 4 steps, left runs 3, 2, 1, 0 and the finger is at 1/4, 1/2, 3/4 and the end of the
    // way; the last move lands exactly on the target.
    for (int left = steps - 1; left >= 0; --left)
        move(to + (from - to) * (static_cast<float>(left) / steps));
    // The finger rests before it lifts, so the release does not come in the middle of a movement.
    wait(kSettleTime);
    up(to);
    wait(kSettleTime);
}

void Driver::press(Key key) {
    requireRunning();
    stage().pressKey(key);
    frames();
    stage().releaseKey(key);
    frames();
}

void Driver::type(std::string_view text) {
    requireRunning();
    stage().typeText(text);
    frames();
}

void Driver::answer(std::string method, JavaValue result) {
    java_.answer(std::move(method), std::move(result));
}

void Driver::report(std::string_view callback, const JavaValue& argument) {
    requireRunning();
    // A subject without a report function knows no callbacks, so each one is refused.
    if (!subject_.report || !subject_.report(callback, argument))
        throw Refusal("there is no callback " + std::string(callback));
    // As the Java part does after each report, so that one in the background reaches the disk at once.
    stage().takeReports();
}

std::vector<NodeInfo> Driver::tree() const {
    requireRunning();
    return visibleNodes(stage().scene());
}

int Driver::draw() {
    requireRunning();
    stage().draw();
    return renderer().drawCalls();
}

Bitmap Driver::pixels() {
    // Draws afresh, so the picture shows the present state even if no frame was drawn before.
    draw();
    Bitmap frame = renderer().readPixels();
    // Blending leaves varying alpha in the frame, which would make the saved picture partly
    // transparent; every fourth byte is therefore set to opaque.
    for (std::size_t alpha = 3; alpha < frame.pixels.size(); alpha += 4)
        frame.pixels[alpha] = 255;
    return frame;
}

void Driver::shot(std::string_view path) {
    // Made absolute so that a relative path counts from the working directory, not from the game's
    // folders.
    if (!files().write(std::filesystem::absolute(path).string(), pixels().encodePng()))
        throw Refusal("cannot write " + std::string(path));
}

bool Driver::mountFolders() {
    files().setPackagedRoot(assetsFolder_);
    return files().setWritableFolder(dataFolder_);
}

// The application's destructor may still use the engine, and what it wakes must not reach the next run.
void Driver::endRun() {
    Stage::shutdown();
    application_.reset();
    destroyInstances();
    // The context goes last, since what is destroyed before it may still have GL objects to free.
    context_.reset();
}

void Driver::requireRunning() const {
    if (!isRunning())
        throw Refusal("not started");
}

} // namespace drive
