/*
 * Checks which touch listeners hear a finger and in what order, and how a world point is matched
 * to a node. The listeners append to one shared string, which therefore shows the order of the
 * calls.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TouchTest : public EngineTest {
public:
    // Writes its letter for a press, and the letter with "+" or "!" for a release or a cancel.
    TouchListener* listen(Node* node, char letter) {
        TouchListener* listener = node->addTouchListener();
        listener->began = [=, this](Touch&) { return heard += letter, true; };
        listener->ended = [=, this](Touch&) { heard += {letter, '+'}; };
        listener->cancelled = [=, this](Touch&) { heard += {letter, '!'}; };
        return listener;
    }

    std::string heardOfATap() {
        heard.clear();
        tap(Vec2(5, 5));
        return heard;
    }

    std::string heard;
};

TEST_F(TouchTest, GoesFromFrontToBackUntilSwallowedOrStopped) {
    // A child at -1 lies behind its parent and a child at 0 in front of it. The parent itself is
    // above the node of d, so the order from the front is a, b, c, d.
    Node* parent = show(Node::create(), {}, 1);
    TouchListener* middle = listen(parent, 'b');
    listen(parent->add(Node::create(), {}, -1), 'c');
    TouchListener* front = listen(parent->add(Node::create(), {}), 'a');
    listen(show(Node::create()), 'd');
    EXPECT_EQ(heardOfATap(), "abcda+b+c+d+");

    middle->swallows = true;
    EXPECT_EQ(heardOfATap(), "aba+b+");

    front->began = [](Touch& touch) { return touch.stopPropagation(), true; };
    EXPECT_EQ(heardOfATap(), "a+");
}

TEST_F(TouchTest, GoingToTheBackgroundCancelsEveryFinger) {
    listen(show(Node::create()), 'a');
    down({5, 5}, 0);
    down({9, 9}, 1);
    background();
    foreground();
    up({5, 5}, 0);
    EXPECT_EQ(heard, "aaa!a!");
}

TEST_F(TouchTest, PointsAreFoundThroughAnchorsTurnsAndScales) {
    Node* parent = show(Node::create(), {100, 100});
    parent->setRotation(90);
    Node* child = parent->add(Node::create(), {50, 0});
    child->setSize({20, 10});
    child->setAnchor(kMiddle);
    child->setScale(2);
    // The clockwise quarter turn puts the child's middle at (100, 50). Doubled and turned, it is
    // 20 wide and 40 high: x from 90 to 110, y from 30 to 70.
    EXPECT_TRUE(child->containsWorldPoint({109, 31}));
    EXPECT_FALSE(child->containsWorldPoint({111, 50}));
    child->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({100, 50}));
}

} // namespace
