/*
 * Runs the program in a temporary folder for a test and turns what comes out into answers. The
 * named waits combine waitUntil() with isShown(), which rests on findAll(); the searches filter
 * the current tree, and the questions about calls and sounds filter what has been recorded since
 * forget().
 */
#include "support/DriverTest.h"

#include "engine/scene/Stage.h"
#include "engine/storage/ProgramFolder.h"

#include <algorithm>
#include <chrono>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;
using drive::NodeInfo;
using drive::Refusal;

DriverTest::DriverTest(drive::Subject subject) : Driver(std::move(subject), data.path(), assetsOfProgram()) {
    setDate(2024, 3, 5);
}

// The folder is copied before stop(), which may still write to it, and the copy is put back
// afterwards, so that the next run finds what a sudden end would have left.
void DriverTest::kill() {
    const TempFolder asItWas;
    asItWas.copyFrom(data);
    stop();
    data.copyFrom(asItWas);
}

void DriverTest::waitUntil(const std::function<bool()>& condition, double seconds, const char* file,
                           int line) {
    // The condition is asked before the first step, so one that already holds costs no frame, and
    // with 0 seconds it gets a single look. The time is a sum of frame intervals, not a clock's.
    for (double waited = 0; !condition(); waited += Stage::kFrameInterval) {
        if (waited >= seconds)
            throw Refusal(format("%s:%d: waited %g s in vain", file, line, seconds));
        frames();
    }
}

void DriverTest::waitForThread(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Refusal("waited for another thread in vain");
        // The sleep leaves the other thread real time to work, and the frames let the program take
        // up what it has delivered.
        std::this_thread::sleep_for(2ms);
        frames();
    }
}

void DriverTest::waitFor(std::string_view what, double seconds) {
    // The label stands where a file name would, so a failure reads "waitFor btn_shop:0: waited 20
    // s in vain".
    waitUntil([&] { return isShown(what); }, seconds, ("waitFor " + std::string(what)).c_str(), 0);
}

void DriverTest::waitUntilGone(std::string_view what, double seconds) {
    waitUntil([&] { return !isShown(what); }, seconds, ("waitUntilGone " + std::string(what)).c_str(), 0);
}

// An empty `what` matches every node. The order of the tree is kept, because find() takes the last
// match as the topmost.
std::vector<Node*> DriverTest::findAll(std::string_view what) const {
    std::vector<Node*> found;
    for (const NodeInfo& info : tree())
        if (what.empty() || info.className == what || info.isCalled(what))
            found.push_back(info.node);
    return found;
}

DriverTest::Texts DriverTest::texts() const {
    Texts found;
    for (const NodeInfo& info : tree())
        if (!info.text.empty())
            found.push_back(info.text);
    return found;
}

bool DriverTest::showsText(std::string_view text) const {
    return std::ranges::count(texts(), text) > 0;
}

std::vector<JavaCall> DriverTest::callsTo(std::string_view method) const {
    std::vector<JavaCall> found = calls();
    std::erase_if(found, [&](const JavaCall& call) { return call.method != method; });
    return found;
}

DriverTest::Texts DriverTest::argumentsTo(std::string_view method) const {
    Texts found;
    // A call without arguments gives an empty text, so the result stays in step with callsTo().
    for (const JavaCall& call : callsTo(method))
        found.push_back(call.arguments.empty() ? "" : toText(call.arguments.front()));
    return found;
}

int DriverTest::countSounds(std::string_view file) const {
    // A slash before both makes only whole path parts match: "tap.mp3" finds "sounds/tap.mp3" and
    // a bare "tap.mp3", but not "sounds/doubletap.mp3".
    const std::string ending = '/' + std::string(file);
    return std::ranges::count_if(sounds(),
                                 [&](const std::string& path) { return ('/' + path).ends_with(ending); });
}

void DriverTest::forget() {
    takeCalls();
    takeSounds();
    log.clear();
}
