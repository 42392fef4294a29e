/*
 * Checks the text commands that drive the game, by sending them in this process to a running
 * fixture. A command goes through send() to drive::execute(), which acts on the fixture and
 * returns one JSON answer without a line end; drive::serve() does the same for a whole stream. The
 * effects are then looked up in the scene, the store, the clock or the recorded touches.
 */
#include "drive/Protocol.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <sstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

const std::string kDone = R"({"ok":true})";

class ProtocolTest : public EngineTest {
protected:
    std::string send(std::string_view line) { return drive::execute(*this, line); }

    Node* addBox(Node* parent, const char* name, const Rect& box, int zOrder = 0) {
        Node* node = parent->add(Node::create(), box.origin(), zOrder);
        node->setName(name);
        node->setSize(box.size());
        return node;
    }

    // The handlers are kept by the listener after this call has returned, so they hold the phase
    // by value. A touch of finger 3 at (1.5, 2) is noted as "down 1.5,2 #3".
    void recordTouches() {
        const auto record = [this](const char* phase) {
            return [this, phase](Touch& touch) {
                touches.push_back(
                    format("%s %g,%g #%d", phase, touch.location.x, touch.location.y, touch.finger));
                return true;
            };
        };
        TouchListener* listener = scene()->addTouchListener();
        listener->began = record("down");
        listener->moved = record("move");
        listener->ended = record("up");
        listener->cancelled = record("cancel");
    }

    Texts touches;
};

TEST_F(ProtocolTest, AMalformedCommandIsRefusedAndDoesNothing) {
    recordTouches();
    const auto before = Clock::nowMillis();
    for (const char* line : {"",
                             "dance",
                             "start",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait 1 2",
                             "skip 1e300",
                             "down 1",
                             "down 1 2 x",
                             "tap",
                             "tap nobody",
                             "tap inf 1",
                             "drag 1 2 3",
                             "back now",
                             "put key",
                             "put key {",
                             "put key 1.5",
                             "put key [1]",
                             "answer method",
                             "report onNothing",
                             "shot /proc/shot.png"})
        EXPECT_THAT(send(line), StartsWith(R"({"ok":false,"error":")")) << line;
    // Some lines begin well, such as "wait 1 2" or "down 1 2 x". The clock, the touches and the
    // store show that no such line is carried out in part before it is refused.
    EXPECT_EQ(Clock::nowMillis(), before);
    EXPECT_TRUE(touches.empty());
    EXPECT_FALSE(get("key"));
}

TEST_F(ProtocolTest, OnlyTheStoreAndTheAnswersWorkBeforeTheStart) {
    stop();
    for (const char* line : {"wait 1", "tap 1 1", "tree", "stats", "back", "lose-context"})
        EXPECT_THAT(send(line), HasSubstr("not started")) << line;
    // The value is the rest of the line, read as JSON, so its two spaces and its escaped quotes
    // must come back unchanged.
    EXPECT_EQ(send(R"(put name "a \"b\"  c")"), kDone);
    // A carriage return, left by input with Windows line ends, is not part of the value.
    EXPECT_EQ(send("put coins -7\r"), kDone);
    EXPECT_EQ(send("start"), R"({"ok":true,"width":400,"height":400})");
    EXPECT_EQ(send("get name"), R"({"ok":true,"value":"a \"b\"  c"})");
    EXPECT_EQ(send("get coins"), R"({"ok":true,"value":-7})");
    EXPECT_EQ(send("get other"), R"({"ok":true,"value":null})");
}

TEST_F(ProtocolTest, AnAnswerIsUtf8WhateverTheGameHolds) {
    // 0xff is never valid in UTF-8, and e6 97 is a three-byte character that lacks its last byte.
    // Each of these three bytes becomes a U+FFFD of its own, while the whole characters around
    // them stay.
    put("damaged", std::string("ö\xff😀\xe6\x97"));
    EXPECT_EQ(send("get damaged"), "{\"ok\":true,\"value\":\"ö\uFFFD😀\uFFFD\uFFFD\"}");
}

TEST_F(ProtocolTest, WaitingRunsFramesAndSkippingOnlyMovesTheClock) {
    int framesRun = 0;
    scene()->every(0, "count", [&](float) { ++framesRun; });
    frames();
    framesRun = 0;
    const std::time_t before = Clock::now();
    send("wait 2.5");
    send("skip 86400");
    // 2.5 seconds at 60 frames a second are 150 frames; the skipped day adds none.
    EXPECT_EQ(framesRun, 150);
    // Whole seconds are compared, so the half second of 86402.5 does not show.
    EXPECT_EQ(Clock::now() - before, 86402);
}

TEST_F(ProtocolTest, TouchesArriveWithTheirFingerAndANameMeansTheTopmostNodeInSight) {
    recordTouches();
    // Of the four nodes named "ok", the one at height 3 lies outside the 400 wide screen and the
    // one at height 2 is hidden. Height 1 is the topmost left, and its middle is (110, 110).
    addBox(scene(), "ok", {100, 100, 20, 20}, 1);
    addBox(scene(), "ok", {0, 0, 20, 20});
    addBox(scene(), "ok", {200, 200, 20, 20}, 2)->setVisible(false);
    addBox(scene(), "ok", {900, 0, 20, 20}, 3);
    for (const char* line : {"tap ok", "down 1.5 2 3", "move 4 5 3", "cancel 4 5 3"})
        EXPECT_EQ(send(line), kDone) << line;
    EXPECT_THAT(touches, ElementsAre("down 110,110 #0", "up 110,110 #0", "down 1.5,2 #3", "move 4,5 #3",
                                     "cancel 4,5 #3"));
}

TEST_F(ProtocolTest, TheTreeIsInDrawingOrder) {
    addBox(scene(), "lifted", {})->setDrawLayer(1);
    Node* parent = addBox(scene(), "parent", {10, 20, 30, 40});
    addBox(parent, "front", {1, 2.5, 3, 4})->setTag(7);
    addBox(parent, "behind", {}, -1);

    Texts names;
    for (const auto& node : tree())
        names.push_back(node.name);
    // "lifted" was added first but comes last, as its draw layer outranks the order in the tree.
    // "behind" has a negative z order and so precedes its own parent.
    EXPECT_THAT(names, ElementsAre("", "behind", "parent", "front", "lifted"));
    // The box is in screen coordinates: (10 + 1, 20 + 2.5) gives 11 and 22.5.
    EXPECT_THAT(send("tree"), HasSubstr(R"({"class":"Node","name":"front","tag":7,"picture":"","text":"",)"
                                        R"("depth":2,"opacity":255,"box":[11,22.5,3,4]})"));
}

TEST_F(ProtocolTest, CallsAndSoundsAreListedOnce) {
    // The answer is bound to the method "remote" with "event" as its first argument; the call
    // below passes two more, which do not matter to the match.
    send(R"(answer remote:event "1-2")");
    EXPECT_EQ(java().ask<std::string>(
                  {"a/B", "remote", "(Ljava/lang/String;IZ)Ljava/lang/String;", {"event", 3, true}}),
              "1-2");
    data.write("audio/click.mp3", "sound");
    soundPlayer().play("audio/click.mp3");
    soundPlayer().play("audio/absent.mp3");

    EXPECT_EQ(send("calls"), R"({"ok":true,"calls":[["a/B","remote","event",3,true]]})");
    // Asking empties the list, so a second request shows only what has happened since the first.
    EXPECT_EQ(send("calls"), R"({"ok":true,"calls":[]})");
    EXPECT_EQ(send("sounds"), R"({"ok":true,"sounds":["audio/click.mp3"]})");
    EXPECT_EQ(send("sounds"), R"({"ok":true,"sounds":[]})");
    EXPECT_THAT(send("stats"), HasSubstr(R"("missing":["audio/absent.mp3"])"));
}

TEST_F(ProtocolTest, AShotIsUprightAlsoAfterALostContext) {
    const Color red{255, 0, 0};
    show(ColorLayer::create(red, {400, 100}));
    EXPECT_EQ(send("lose-context"), kDone);
    EXPECT_EQ(send("shot " + data.path("a shot.png")), kDone);
    const Screenshot shot(Bitmap::load("a shot.png").value(), screenSize());
    // Heights count from the bottom, where the layer lies. In a shot that was upside down the red
    // box would begin at 300 instead of 0.
    EXPECT_EQ(shot.inkBox(), Rect(0, 0, 400, 100));
    EXPECT_EQ(shot.at({200, 50}), red);
}

TEST_F(ProtocolTest, ServingEndsWhenTheApplicationQuits) {
    scene()->after(1, "quit", [] { stage().quit(); });
    std::istringstream commands("wait 0.5\nwait 5\nwait 1\n");
    std::ostringstream answers;
    drive::serve(*this, commands, answers);
    // The quit falls due during "wait 5", which is answered with "quit" in place of the plain
    // answer. "wait 1" is never answered.
    EXPECT_EQ(answers.str(), kDone + "\n" + R"({"ok":true,"quit":true})" + "\n");
}

TEST_F(ProtocolTest, EveryStartHasTheSameChanceAndAKillKeepsWhatFramesStored) {
    const auto chance = [] { return std::pair(Random::between(0, 1'000'000), std::rand()); };
    const auto first = chance();
    put("stored", 1);
    frames();
    // No frame runs between this and the kill, so the value has not reached the folder.
    put("unstored", 1);
    kill();
    start();
    EXPECT_EQ(chance(), first);
    EXPECT_TRUE(get("stored"));
    EXPECT_FALSE(get("unstored"));
}

} // namespace
