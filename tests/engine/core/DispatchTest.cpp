/*
 * Checks when the engine calls back on the main thread: from node timers, work posted by other
 * threads, notifications, listeners and actions. The tests move time by hand in frames of 1/60 s,
 * so they can expect exact numbers of calls. Posting threads are joined first, so their work is
 * already queued when the next frame runs. Several tests drop a callback or its node in the middle
 * of a call and check what still runs afterwards.
 */
#include "engine/actions/Actions.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"

#include <thread>

using namespace engine;

namespace {

using DispatchTest = EngineTest;

TEST_F(DispatchTest, APendingKeyIsRestartedAndKeepsItsCallback) {
    Node* node = show(Node::create());
    std::string fired;
    node->after(0.5f, "key", [&] { fired += "first "; });
    wait(0.4);
    // This call at 0.4 s moves the deadline from 0.5 to 0.9 s. Nothing has fired at 0.85 s, and by
    // 0.95 s the first callback has run: the new one is dropped.
    node->after(0.5f, "key", [&] { fired += "second "; });
    wait(0.45);
    EXPECT_EQ(fired, "");
    wait(0.1);
    EXPECT_EQ(fired, "first ");
    wait(2);
    EXPECT_EQ(fired, "first ");
}

TEST_F(DispatchTest, AOneShotMayUseItsKeyAgain) {
    Node* node = show(Node::create());
    int fired = 0;
    // The key must be free before the callback runs; otherwise the inner call would only restart a
    // timer that is just ending, and its own callback would be lost.
    node->after(0.1f, "key", [&] { node->after(0.1f, "key", [&] { ++fired; }); });
    wait(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(DispatchTest, ARepeatingTimerKeepsItsPaceAndStandsStillOutsideTheScene) {
    const Ref<Node> node = show(Node::create());
    int ticks = 0;
    node->every(0.025f, "tick", [&](float) { ++ticks; });
    // Apart from the first frame, 600 frames last 10 s, and 10 / 0.025 = 400 ticks, though there
    // is a frame and a half between two ticks.
    frames(1 + 600);
    EXPECT_EQ(ticks, 400);

    node->detach();
    wait(1);
    EXPECT_EQ(ticks, 400);
    show(node.get());
    wait(1);
    EXPECT_EQ(ticks, 440);

    // After detach() the timer went on where it stood, with the second outside left out: 400 + 40.
    // Removal drops the timer, so showing the node again brings no ticks.
    node->removeFromParent();
    show(node.get());
    wait(1);
    EXPECT_EQ(ticks, 440);
}

TEST_F(DispatchTest, ATimerShorterThanAFrameIsCalledOnceForEveryInterval) {
    Node* node = show(Node::create());
    int ticks = 0;
    int frameTicks = 0;
    int stops = 0;
    float timeGiven = 0;
    node->every(0.01f, "tick", [&](float dt) {
        ++ticks;
        timeGiven += dt;
    });
    node->every(0, "frame", [&](float) { ++frameTicks; });
    // A frame holds about 16 of these intervals, so the third call must cut short a run of calls
    // already under way.
    node->every(0.001f, "stop", [&](float) {
        if (++stops == 3)
            node->unschedule("stop");
    });
    // The calls are counted from the first frame on, so 60 frames give 1 / 0.01 = 100 of them,
    // while the time handed over includes that first frame.
    frames(1 + 60);
    EXPECT_EQ(ticks, 100);
    EXPECT_NEAR(timeGiven, 61.0 / 60, 1e-3) << "every frame it was there for";
    EXPECT_EQ(frameTicks, 61);
    EXPECT_EQ(stops, 3);

    // Once its node has left the scene, the calls still due in the frame are not made.
    int leaves = 0;
    node->every(0.001f, "leave", [&](float) {
        ++leaves;
        node->detach();
    });
    frames(3);
    EXPECT_EQ(leaves, 1);
}

TEST_F(DispatchTest, PostedWorkRunsInTheNextFrameAndItsOwnPostsInTheOneAfter) {
    int stage = 0;
    std::thread([&] {
        postToMainThread([&] {
            stage = 1;
            postToMainThread([&] { stage = 2; });
        });
    }).join();
    EXPECT_EQ(stage, 0);
    frames();
    EXPECT_EQ(stage, 1);
    frames();
    EXPECT_EQ(stage, 2);
}

// A report that comes in the last frame before the end of the run, say of a video that pays, is kept.
TEST_F(DispatchTest, WorkPostedInTheLastFrameRunsInTheSceneBeforeTheFinalSave) {
    Node* node = show(Node::create());
    bool inScene = false;
    std::thread([&] {
        postToMainThread([&] {
            inScene = node->isInScene();
            store().set("late", 7);
        });
    }).join();
    stop();
    EXPECT_TRUE(inScene);
    EXPECT_EQ(get("late"), KeyValueStore::Value(7));
}

// A phone kills a paused game without a word: what was posted before the pause, or while paused and then
// taken, must be on the disk at once. Time stands still meanwhile, so what the work starts waits.
TEST_F(DispatchTest, WorkPostedAroundAPauseIsOnTheDiskAtOnceAndItsTimersWait) {
    for (const std::string key : {"posted before the pause", "posted while paused"}) {
        SCOPED_TRACE(key);
        Node* node = show(Node::create());
        bool fired = false;
        const auto post = [&] {
            std::thread([&] {
                postToMainThread([&] {
                    store().set(key, 30);
                    node->after(0.1f, "show", [&] { fired = true; });
                });
            }).join();
        };
        if (key == "posted before the pause")
            post();
        background();
        if (key == "posted while paused") {
            post();
            stage().takeReports();
        }
        // Thirty frames are half a second, well beyond the timer's 0.1 s, yet it must not fire.
        // After kill() only what has reached the disk is left.
        frames(30);
        EXPECT_FALSE(fired);
        kill();
        start();
        EXPECT_EQ(get(key), KeyValueStore::Value(30));
    }
}

TEST_F(DispatchTest, ObserversMayComeAndGoDuringAPost) {
    Node* first = show(Node::create());
    Node* second = show(Node::create());
    Node* late = show(Node::create());
    std::string heard;
    // The observer leaves, removes the next one and adds a third, all during the post. Those
    // removed must not be called, and the one added first hears the next post.
    first->observe("news", [&](Object*) {
        first->stopObservingAll();
        second->removeFromParent();
        late->observe("news", [&](Object*) { heard += "late "; });
        heard += "first ";
    });
    second->observe("news", [&](Object*) { heard += "second "; });

    notifications().post("news");
    EXPECT_EQ(heard, "first ");
    frames();
    notifications().post("news");
    EXPECT_EQ(heard, "first late ");
}

TEST_F(DispatchTest, EveryKindOfCallbackMayRemoveItselfAndItsNode) {
    using Callback = std::function<void()>;
    const std::pair<const char*, std::function<void(Node*, Callback)>> kinds[] = {
        {"action",
         [](Node* n, Callback c) { n->run(act::forever(act::sequence(act::call(c), act::call(c)))); }},
        {"timer", [](Node* n, Callback c) { n->every(0, "key", [c](float) { c(); }); }},
        {"observer", [](Node* n, Callback c) { n->observe("news", [c](Object*) { c(); }); }},
        {"key", [](Node* n, Callback c) { n->addKeyListener()->pressed = [c](Key) { c(); }; }},
        {"touch",
         [](Node* n, Callback c) {
             TouchListener* listener = n->addTouchListener();
             listener->began = [c](Touch&) { return c(), true; };
             listener->ended = [c](Touch&) { c(); };
         }},
    };
    frames();
    const int objectsBefore = Object::liveCount();
    for (const auto& [kind, install] : kinds) {
        Node* parent = show(Node::create());
        Node* node = parent->add(Node::create(), {});
        std::string calls;
        // At 40 characters the word is too long for the usual in-place storage of a std::string,
        // so it lies on the heap. It is read after the listener, the observers and the parent are
        // dropped, which works only if callback and node outlive the call.
        install(node, [&calls, node, word = std::string(40, 'x')] {
            if (!node->listeners().empty())
                node->removeListener(node->listeners().front());
            node->stopObservingAll();
            node->parent()->removeFromParent();
            node->setName(word);
            calls += word;
        });
        for (int round = 0; round < 2; ++round) {
            notifications().post("news");
            back();
            tap(Vec2(10, 10));
        }
        // 40 characters mean exactly one call in two rounds. The release after a touch and the
        // second call in the action's sequence must not come.
        EXPECT_EQ(calls.size(), 40u) << kind;
        EXPECT_EQ(Object::liveCount(), objectsBefore) << kind;
    }
}

TEST_F(DispatchTest, AGuardedCallbackEndsWithItsOwner) {
    Node* owner = show(Node::create());
    int sum = 0;
    const std::function<void(int)> add = guarded(owner, [&](int n) { sum += n; });
    add(1);
    owner->removeFromParent();
    frames();
    add(10);
    EXPECT_EQ(sum, 1);
}

TEST_F(DispatchTest, ALongFrameDoesNotMakeAnimationsJump) {
    Node* node = show(Node::create());
    node->run(act::moveTo(1, {100, 0}));
    frames();
    // The move covers 100 points in a second, so x = 10 means that this step of 5 s counted as a
    // tenth of a second.
    stage().step(5);
    EXPECT_NEAR(node->x(), 10, 0.01);
}

} // namespace
