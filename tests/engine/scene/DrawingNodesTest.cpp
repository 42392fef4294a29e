/*
 * Checks nodes that do more than draw a plain picture: flipped sprites, nine-slices, gradients,
 * progress and clips. They are shown over black, and screenshots are compared by point, by share
 * of an area or by the box around all that is drawn. For clips, showClipped() lays a colour over
 * the whole screen, so that only the stencil limits it.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/ShapeNode.h"
#include "render/Fixtures.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class DrawingNodesTest : public EngineTest {
protected:
    DrawingNodesTest() { writePicture("quarters.png", 40, 40, quarters); }

    ClipNode* showClipped(Node* stencil, Color color) {
        ClipNode* clip = show(ClipNode::create(stencil));
        clip->addChild(ColorLayer::create(color));
        return clip;
    }

    static ShapeNode* circle(Vec2 center, float radius) {
        ShapeNode* shape = ShapeNode::create();
        // The stencil's colour does not matter, only what it covers.
        shape->fillCircle(center, radius, kBlack);
        return shape;
    }
};

TEST_F(DrawingNodesTest, ASpriteStandsUprightAndFlips) {
    Sprite* sprite = show(Sprite::create("quarters.png"), {100, 100});
    const Vec2 topLeft(90, 110);

    EXPECT_TRUE(screenshot().shows(topLeft, kRed));
    sprite->setFlippedX(true);
    EXPECT_TRUE(screenshot().shows(topLeft, kGreen));
    // Both flips together bring the opposite corner, yellow, to the upper left. The failed change
    // of picture below must leave it there.
    sprite->setFlippedY(true);
    EXPECT_TRUE(screenshot().shows(topLeft, kYellow));
    EXPECT_FALSE(sprite->setPicture("none.png"));
    EXPECT_TRUE(screenshot().shows(topLeft, kYellow));
}

TEST_F(DrawingNodesTest, NineSliceBordersKeepTheirSizeUntilTheyDoNotFit) {
    writePicture("frame.png", 40, 40, [](int x, int y) { return x < 10 ? kRed : y < 6 ? kGreen : kBlue; });
    NineSlice* frame = show(NineSlice::create("frame.png", {12, 8, 12, 20}));
    frame->setAnchor({});

    frame->setSize({300, 200});
    const Screenshot large = screenshot();
    EXPECT_EQ(large.share({0, 0, 10, 200}, kRed), 1);
    EXPECT_EQ(large.share({10, 194, 290, 6}, kGreen), 1);
    EXPECT_EQ(large.share({10, 0, 290, 194}, kBlue), 1);

    // The side borders of 12 need 24 points but have 12, so each shrinks to half and the red ends
    // at x = 5. At full size it would still cover x = 7.
    frame->setSize({12, 200});
    EXPECT_EQ(screenshot().inkBox(), Rect(0, 0, 12, 200));
    EXPECT_TRUE(screenshot().shows({7, 100}, kBlue));
}

TEST_F(DrawingNodesTest, AGradientRunsAlongItsDirection) {
    show(GradientLayer::create({kRed, kBlue}, {100, 400}));

    const Screenshot frame = screenshot();
    EXPECT_TRUE(frame.shows({50, 398}, kRed));
    EXPECT_TRUE(frame.shows({5, 200}, {128, 0, 128}));
    EXPECT_TRUE(frame.shows({50, 1}, kBlue));
}

TEST_F(DrawingNodesTest, ABarGrowsFromItsMidpointAndARingSweeps) {
    // The zero in the last argument keeps the width whole; upwards, a quarter of 40 is shown from
    // the bottom. The picture is uncovered, not squeezed.
    show(ProgressNode::createBar(Sprite::create("quarters.png"), {1, 0}, {0, 1}), {20, 20})->setPercent(25);
    EXPECT_EQ(screenshot().inkBox(), Rect(0, 0, 40, 10));
    EXPECT_TRUE(screenshot().shows({5, 8}, kBlue));

    // 37.5 percent is 135 degrees clockwise from the top: (116, 95) lies at about 107 and is
    // drawn, (104, 85) at about 165 is not. With false, the sweep runs the other way.
    show(ProgressNode::createRadial(Sprite::create("quarters.png")), {100, 100})->setPercent(37.5f);
    show(ProgressNode::createRadial(Sprite::create("quarters.png"), false), {200, 100})->setPercent(25);
    const Screenshot frame = screenshot();
    EXPECT_EQ(frame.share({100, 100, 20, 20}, kGreen), 1);
    EXPECT_TRUE(frame.shows({116, 95}, kYellow));
    EXPECT_TRUE(frame.shows({104, 85}, kBlack));
    EXPECT_TRUE(frame.shows({190, 110}, kRed));
    EXPECT_TRUE(frame.shows({210, 110}, kBlack));
}

TEST_F(DrawingNodesTest, OneClipLeavesNothingBehindForTheNext) {
    showClipped(circle({100, 100}, 50), kRed);
    showClipped(circle({160, 160}, 50), kGreen);
    // An empty stencil lets nothing through; otherwise this layer would hide the other two.
    showClipped(ShapeNode::create(), kBlue);

    const Screenshot frame = screenshot();
    // Within the second circle's box, but only within the first circle.
    EXPECT_TRUE(frame.shows({115, 115}, kRed));
    EXPECT_TRUE(frame.shows({160, 160}, kGreen));
    EXPECT_TRUE(frame.shows({300, 300}, kBlack));
}

TEST_F(DrawingNodesTest, AnInvertedClipHasHolesWhereItsStencilIsOpaqueEnough) {
    // The alphas are about 0.78 and 0.24. Without a threshold the right half cuts a hole too; at
    // 0.5 only the left half does.
    writePicture("fading.png", 40, 40, [](int x, int) { return kWhite.withAlpha(x < 20 ? 200 : 60); });
    ShapeNode* holes = circle({300, 300}, 30);
    holes->add(Sprite::create("fading.png"), {100, 100});
    ClipNode* clip = showClipped(holes, kRed);
    clip->setInverted(true);
    EXPECT_TRUE(screenshot().shows({110, 100}, kBlack));

    clip->setAlphaThreshold(0.5f);
    const Screenshot frame = screenshot();
    EXPECT_TRUE(frame.shows({90, 100}, kBlack));
    EXPECT_TRUE(frame.shows({110, 100}, kRed));
    EXPECT_TRUE(frame.shows({300, 300}, kBlack));

    // The clip uses this same node, so emptying it shows in the next draw: inverted, a stencil
    // with nothing in it hides nothing.
    holes->clear();
    holes->removeAllChildren();
    EXPECT_EQ(screenshot().share({0, 0, 400, 400}, kRed), 1);
}

TEST_F(DrawingNodesTest, AStencilRunsItsActions) {
    ClipNode* clip = showClipped(ColorLayer::create(kWhite, {20, 20}), kRed);
    // The red layer fills the screen, so the box of what is drawn tells where the stencil has
    // moved.
    clip->stencil()->run(act::moveTo(0.1f, {100, 50}));
    wait(0.2);

    EXPECT_EQ(screenshot().inkBox(), Rect(100, 50, 20, 20));
}

} // namespace
