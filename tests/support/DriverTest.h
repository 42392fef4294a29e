// What EngineTest and GameTest share: the driver itself (drive/Driver.h: start, wait, tap, drag, back, put,
// answer, report, sounds, shot ...) in a fresh writable folder at noon on 5 March 2024, and ways to look
// at the result. What cannot be done throws, which fails and ends the test; so a search that returns a
// node never returns null. Inside a test `wait` is the driver's, and the action is `act::wait`.
#pragma once

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A base of its own, so that it is there before the driver and after it.
struct Surroundings {
    // The writable folder.
    TempFolder data;
    LogCapture log;
};

class DriverTest : public testing::Test, public Surroundings, public drive::Driver {
public:
    using Texts = std::vector<std::string>;

    explicit DriverTest(drive::Subject subject);

    // --- The run

    // Ends the run as a crash would: the folder stays as it is at this moment.
    void kill();
    // Steps frames until the condition holds, and throws when it does not in that many virtual seconds.
    void waitUntil(const std::function<bool()>& condition, double seconds = 20,
                   const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // The same for a condition that another thread brings about, with patience in real time.
    void waitForThread(const std::function<bool()>& condition);
    // For a node of this name, picture or class.
    void waitFor(std::string_view what, double seconds = 20);
    void waitUntilGone(std::string_view what, double seconds = 20);

    // --- The visible nodes, in drawing order. `what` is a name, a picture or a class such as "Sprite".

    bool isShown(std::string_view what) const { return !findAll(what).empty(); }
    std::vector<engine::Node*> findAll(std::string_view what) const;
    // findAll<Grid>()
    template <class T>
    std::vector<T*> findAll(std::string_view what = {}) const {
        std::vector<T*> found;
        for (engine::Node* node : findAll(what))
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }
    // The topmost: find("btn_close"), find<Button>("btn_close"), find<HomeLayer>().
    template <class T = engine::Node>
    T* find(std::string_view what = {}) const {
        const std::vector<T*> found = findAll<T>(what);
        if (found.empty())
            throw drive::Refusal("no visible " + std::string(what.empty() ? typeid(T).name() : what));
        return found.back();
    }

    std::string textOf(std::string_view what) const { return find(what)->shownText(); }
    Texts texts() const;
    bool showsText(std::string_view text) const;

    // --- What else came out, since it was last taken or forgotten

    std::vector<engine::JavaCall> callsTo(std::string_view method) const;
    int countCalls(std::string_view method) const { return static_cast<int>(callsTo(method).size()); }
    // The first argument of each call, as text.
    Texts argumentsTo(std::string_view method) const;
    // How often a sound file was played; the folder may be left out.
    int countSounds(std::string_view file) const;
    // Forgets the calls, the sounds and the log so far.
    void forget();

    // Every picture, font, sound, scene file and text key asked for in vain in this run.
    const Texts& missing() const { return engine::missingAssets(); }
    Screenshot screenshot() { return {pixels(), screenSize()}; }
};
