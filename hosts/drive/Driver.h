// Runs an application without a window, as its player, its device and its Java part at once. Time is
// virtual and moves only when asked to; a frame is drawn only when its pixels are wanted. The same seed,
// date, folder and calls give the same run. Positions are design points from the bottom left.
// The engine is one to a process, so there is one driver at a time. What cannot be done throws Refusal.
#pragma once

#include "drive/NodeInfo.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/java/JavaTable.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/KeyValueStore.h"

#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {
class Application;
}

namespace drive {

class OffscreenContext;

struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

// What is driven.
struct Subject {
    std::function<std::unique_ptr<engine::Application>()> create;
    // Fires one of the Java part's callbacks; false when there is none of that name.
    std::function<bool(std::string_view callback, const engine::JavaValue& argument)> report;
};

class Driver {
public:
    // The files, the key-value store and the clock can be used from here on, also before `start`. The folder
    // is locked for as long as the driver lives; engine::FolderLock::InUse is thrown when it is taken.
    Driver(Subject subject, std::string dataFolder, std::string assetsFolder);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // --- The device. Size and seed count from the next start.

    // In pixels; 720 by 1440 unless set.
    void setScreenSize(int width, int height);
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    // In local time, month 1 to 12.
    void setDate(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    // Moves the wall clock, either way, without frames.
    void skip(double seconds);

    void put(std::string_view key, engine::KeyValueStore::Value value);
    std::optional<engine::KeyValueStore::Value> get(std::string_view key) const;

    // --- The run

    void start();
    // A clean exit. The folder, the clock and the Java answers stay for the next start.
    void stop();
    bool isRunning() const { return application_ != nullptr; }
    // The application has asked to end; frames do nothing from then on.
    bool hasQuit() const;
    // In points.
    engine::Size screenSize() const;

    void frames(int count = 1);
    void wait(double seconds);
    // Runs after every frame, whoever asked for it.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

    void background();
    void foreground();
    void loseContext();

    // --- The player. Each event is followed by one frame.

    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void down(engine::Vec2 point, int finger = 0) { touch(engine::TouchPhase::Began, point, finger); }
    void move(engine::Vec2 point, int finger = 0) { touch(engine::TouchPhase::Moved, point, finger); }
    void up(engine::Vec2 point, int finger = 0) { touch(engine::TouchPhase::Ended, point, finger); }
    void cancel(engine::Vec2 point, int finger = 0) { touch(engine::TouchPhase::Cancelled, point, finger); }

    // Down, up, then 0.1 s.
    void tap(engine::Vec2 point);
    // The middle of the topmost node on the screen that has this name or picture.
    void tap(std::string_view nameOrPicture);
    void tap(const engine::Node* node);
    // Down, an even movement, a rest of 0.1 s so that nothing is flung, up, then 0.1 s.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);

    // Presses and releases.
    void press(engine::Key key);
    void back() { press(engine::Key::Back); }
    void type(std::string_view text);

    // --- The Java part. A method returns its type's default until it has an answer.

    engine::JavaTable& javaPart() { return java_; }
    // `method` may be "method:argument".
    void answer(std::string method, engine::JavaValue result);
    // By the last word of the exported name. What is posted takes effect in the next frame, or at once and
    // saved to disk in the background, as the Java part's takeReports has it.
    void report(std::string_view callback, const engine::JavaValue& argument = {});

    // --- What comes out

    // Since they were last taken, oldest first.
    const std::vector<engine::JavaCall>& calls() const { return calls_; }
    const std::vector<std::string>& sounds() const { return sounds_; }
    std::vector<engine::JavaCall> takeCalls() { return std::exchange(calls_, {}); }
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }

    // The visible nodes in drawing order.
    std::vector<NodeInfo> tree() const;
    // Draws the frame and returns the number of draw calls.
    int draw();
    // Draws the frame; the result is opaque.
    engine::Bitmap pixels();
    // Draws the frame to a PNG file. A relative path starts at the working directory.
    void shot(std::string_view path);

private:
    // False when the data folder cannot be written to.
    bool mountFolders();
    void endRun();
    void requireRunning() const;

    Subject subject_;
    std::string dataFolder_;
    std::string assetsFolder_;
    std::optional<engine::FolderLock> folderLock_;
    int width_ = 720;
    int height_ = 1440;
    std::uint32_t seed_ = 1;

    std::function<void()> frameObserver_;
    engine::JavaTable java_;
    std::vector<engine::JavaCall> calls_;
    std::vector<std::string> sounds_;
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<engine::Application> application_;
};

} // namespace drive
