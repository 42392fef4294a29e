/*
 * Runs actions on nodes of a shown scene, steps the clock by frames or seconds, and compares
 * positions, opacity and calls with worked-out values. An action begins with the first frame after
 * run(), so exact checks add one frame before they count time.
 */
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::act;

namespace {

using ActionsTest = EngineTest;

TEST_F(ActionsTest, ASequenceTakesEachStepFromWhereTheLastEnded) {
    Node* node = show(Node::create());
    int calls = 0;
    node->run(sequence(moveTo(0.5f, {100, 0}), call([&] { ++calls; }),
                       together(moveBy(0.5f, {0, 60}), fadeOut(0.25f), call([&] { ++calls; }))));
    // One frame to begin and 15 to run are 0.25 s, half of the first move.
    frames(1 + 15);
    EXPECT_NEAR(node->x(), 50, 0.01);
    EXPECT_EQ(calls, 0);
    // Now at 0.75 s: the second move is half done and the shorter fade beside it has ended.
    frames(30);
    EXPECT_NEAR(node->y(), 30, 0.01);
    EXPECT_EQ(node->opacity(), 0);
    frames(15);
    EXPECT_EQ(node->position(), Vec2(100, 60));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionsTest, StepsShorterThanAFrameAreAllTaken) {
    Node* node = show(Node::create());
    node->run(repeat(10, moveBy(0.001f, {1, 0})));
    // Ten steps of 1 ms fit into the single frame after the first. One step per frame would give
    // 1.
    frames(2);
    EXPECT_EQ(node->x(), 10);
}

TEST_F(ActionsTest, ALoopKeepsItsPeriod) {
    Node* node = show(Node::create());
    int rounds = 0;
    node->run(forever(sequence(act::wait(0.11f), call([&] { ++rounds; }))));
    wait(11.05);
    // 11.05 / 0.11 is 100.45. If each round began on a whole frame it would last 7 frames instead
    // of 6.6, and there would be just 94.
    EXPECT_EQ(rounds, 100);
}

TEST_F(ActionsTest, RelativeMovesAddUpAndClonesAndRerunsStartAfresh) {
    Node* node = show(Node::create());
    Node* other = show(Node::create(), {0, 7});
    const Ref<Action> hop = eased(Ease::BackOut, together(jumpBy(0.2f, {10, 0}, 30), rotateBy(0.2f, 90)));
    node->run(hop);
    node->run(moveBy(0.1f, {0, 5}));
    other->run(hop->clone());
    wait(0.5);
    node->run(hop);
    wait(0.5);
    // Two hops of 10. The other move ran during the first, and neither overwrote the other's
    // share.
    EXPECT_NEAR(node->x(), 20, 0.01);
    EXPECT_NEAR(node->y(), 5, 0.01);
    EXPECT_EQ(node->rotation(), 180);
    EXPECT_EQ(other->position(), Vec2(10, 7));
}

TEST_F(ActionsTest, AnActionOnAnotherNodeOutlivesThatNode) {
    Node* other = show(Node::create());
    bool ended = false;
    show(Node::create())->run(sequence(on(other, moveTo(1, {60, 0})), call([&] { ended = true; })));
    frames(1 + 30);
    EXPECT_NEAR(other->x(), 30, 0.01);
    // The target goes halfway through its move, but the sequence belongs to the other node and
    // still has to reach its call.
    other->removeFromParent();
    wait(1);
    EXPECT_TRUE(ended);
}

TEST(EasingTest, EveryCurveIsContinuousFromZeroToOne) {
    for (int value = 0; value <= static_cast<int>(Ease::BounceInOut); ++value) {
        const auto ease = static_cast<Ease>(value);
        // A thousandth of the way may change the value by 0.05 at most, so a jump between two
        // pieces of a curve fails.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(applyEase(ease, i / 1000.0f), applyEase(ease, (i + 1) / 1000.0f), 0.05) << value;
    }
    EXPECT_EQ(parseEase("bounceInOut"), Ease::BounceInOut);
    EXPECT_EQ(parseEase("backOut"), Ease::BackOut);
    EXPECT_EQ(parseEase("back"), std::nullopt);
    EXPECT_GT(applyEase(Ease::BackOut, 0.6f), 1);
    EXPECT_FLOAT_EQ(applyEase(Ease::QuadOut, 0.5f), 0.75f);
}

} // namespace
