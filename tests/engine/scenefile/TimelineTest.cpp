/*
 * Plays one small animated scene and checks the poses of its nodes and the events it tells. The
 * fixture builds the nodes and the timeline from the same text, then runs the timeline on player,
 * a parent of the scene. Its handlers append event names and "end" to heard, so a test can compare
 * the whole order. After that a test either sets a pose with showFrame or starts playing and lets
 * frames pass.
 */
#include "engine/scenefile/Timeline.h"

#include "SceneText.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/scenefile/TimelineCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The events are out of order on purpose of the tests below, which expect them by frame: begun,
// half, opened, glint.
constexpr std::string_view kChest = R"({
    "children": [{"name": "box", "children": [{"type": "sprite", "name": "lid"}]}],
    "timeline": {
        "frames": 40,
        "animations": {"open": [0, 20], "idle": [25, 40]},
        "events": [[20, "opened"], [0, "begun"], [10, "half"], [30, "glint"]],
        "tracks": {
            "": {"opacity": [[0, 0, "backOut"], [10, 255]]},
            "box": {"x": [[0, 0], [40, 400]], "scale": [[10, 2, "step"], [20, [3, 4]]]},
            "box/lid": {"rotation": [[0, 0, "quadIn"], [20, 100]], "visible": [[0, true], [30, false]],
                        "picture": [[0, "shut.png"], [20, "open.png"]]},
            "nobody": {"y": [[0, 1]]}}}})";

class TimelineTest : public EngineTest {
protected:
    TimelineTest() {
        writePicture("shut.png", 2, 2, kWhite);
        writePicture("open.png", 2, 2, kWhite);
        player = show(Node::create());
        // With this nameless node in front, the scene is not the player's first child, and the
        // tracks must still reach it.
        player->addChild(Node::create());
        root = player->add(buildScene(bytesOf(kChest)), {});
        box = root->find("box");
        lid = root->find("box/lid");
        timeline = timelines().create("chest", bytesOf(kChest));
        timeline->setEventHandler([this](const FrameEvent& event) { heard.push_back(event.name); });
        timeline->setEndHandler([this] { heard.push_back("end"); });
        player->run(timeline);
    }

    Node* player;
    Node* root;
    Node* box;
    Node* lid;
    Timeline* timeline;
    Texts heard;
};

} // namespace

TEST_F(TimelineTest, PosesTheNodesBetweenAndBeyondTheKeys) {
    timeline->showFrame(5);
    // The backOut curve rises above its end value before it settles, so midway the opacity has to
    // be held at 255.
    EXPECT_EQ(root->opacity(), 255);
    // Frame 5 lies before the first scale key at 10, whose value applies already.
    EXPECT_EQ(box->scale(), 2);
    timeline->showFrame(15);
    // Linear between keys: 400 * 15 / 40 = 150. The "step" key holds its 2 until frame 20, and
    // quadIn gives 0.75 * 0.75 * 100 = 56.25.
    EXPECT_FLOAT_EQ(box->x(), 150);
    EXPECT_EQ(box->scale(), 2);
    EXPECT_FLOAT_EQ(lid->rotation(), 56.25f);
    EXPECT_EQ(lid->pictureName(), "shut.png");
    // A frame past the end shows the last pose, and the frames that follow neither change it nor
    // tell events.
    timeline->showFrame(99);
    frames(3);
    EXPECT_EQ(box->scaleY(), 4);
    EXPECT_FALSE(lid->isVisible());
    EXPECT_EQ(lid->pictureName(), "open.png");
    EXPECT_TRUE(heard.empty());
}

TEST_F(TimelineTest, AnAnimationTellsItsEventsAndItsEndOnceARound) {
    timeline->play("open", false);
    frames(19);
    EXPECT_EQ(heard, (Texts{"begun", "half"}));
    frames(1);
    EXPECT_FALSE(timeline->isPlaying());
    timeline->play("idle", true);
    // The pose at the animation's first frame is there at once: 400 * 25 / 40 = 250.
    EXPECT_FLOAT_EQ(box->x(), 250);
    // A round of "idle" takes 15 frames, so 31 frames hold two full rounds, each with one glint
    // and one end.
    frames(31);
    EXPECT_EQ(heard, (Texts{"begun", "half", "opened", "end", "glint", "end", "glint", "end"}));
}

TEST_F(TimelineTest, ALongStepSkipsNoEvent) {
    timeline->setSpeed(1000);
    timeline->play(false);
    // At this speed a single step crosses all 40 frames; the second shows that nothing is told
    // twice.
    frames(2);
    EXPECT_EQ(heard, (Texts{"begun", "half", "opened", "glint", "end"}));
}

TEST_F(TimelineTest, AnUnknownAnimationIsReportedAndPlaysNothing) {
    timeline->play("dance", false);
    frames(50);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(missing().size(), 1u);
}

TEST_F(TimelineTest, TracksFollowNodesThatAreRenamedMovedOrGone) {
    lid->setName("hat");
    scene()->addChild(lid);
    box->removeFromParent();
    frames();
    // Running the timeline anew must not look the nodes up again: "box/lid" no longer leads
    // anywhere, yet the lid still turns to its last key.
    player->stopAllActions();
    player->run(timeline);
    timeline->play(false);
    frames(25);
    EXPECT_FLOAT_EQ(lid->rotation(), 100);
}

TEST_F(TimelineTest, HandlersMayReplayOrRemoveThePlayer) {
    timeline->setSpeed(1000);
    timeline->setEventHandler([this](const FrameEvent& event) {
        heard.push_back(event.name);
        if (event.name == "half")
            timeline->play("idle", false);
    });
    timeline->setEndHandler([this] {
        timeline->setEndHandler([this] { player->removeFromParent(); });
        player->stopAllActions();
        player->run(timeline);
        timeline->play("idle", true);
    });
    const Weak<Timeline> watched = timeline;
    // Replaying from "half" drops the rest of that round, so neither "opened" nor its end is
    // heard. The first end of "idle" restarts it on the player, and the second removes the player,
    // and the timeline with it.
    timeline->play(false);
    frames(10);
    EXPECT_EQ(heard, (Texts{"begun", "half", "glint", "glint"}));
    EXPECT_FALSE(watched);
}

TEST_F(TimelineTest, AMalformedTimelineIsRefused) {
    // As std::string, members can be joined to the literals around it. The timeline has 10 frames,
    // which puts the event at 11 out of range.
    for (const std::string members :
         {R"("fps": 0)", R"("animations": {"a": [5, 2]})", R"("events": [[11, "late"]])",
          R"("tracks": {"": {"x": []}})", R"("tracks": {"": {"mood": [[0, 1]]}})",
          R"("tracks": {"": {"x": [[0, 1, "wobbly"]]}})", R"("tracks": {"": {"pos": [[0, 1]]}})"}) {
        log.clear();
        EXPECT_FALSE(timelines().create("bad", bytesOf(R"({"timeline": {"frames": 10, )" + members + "}}")))
            << members;
        EXPECT_EQ(log.errors().size(), 1u);
    }
    // A file without a timeline is no error.
    EXPECT_TRUE(timelines().create("still", bytesOf("{}")));
}
