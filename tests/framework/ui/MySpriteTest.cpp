/*
 * Taps and drags a button at one fixed place and compares the click count, the button's scale or
 * colour and the touches that reach a backdrop behind it. The fixture writes the two pictures and
 * puts up the backdrop before a test adds its button, so a press that the button refuses shows up
 * in `touchesBehind`. The count callback and the click helpers share `clicks`, and the switcher's
 * check reads the same field.
 */
#include "framework/ui/MySprite.h"

#include "app/GameData.h"
#include "engine/widgets/Panel.h"
#include "framework/ui/SelectSwitcher.h"
#include "ui/KitTest.h"

using namespace engine;

namespace {

const Vec2 kPlace{200, 200};

class MySpriteTest : public KitTest {
protected:
    MySpriteTest() {
        writePicture("on.png", 100, 100, kWhite);
        writePicture("off.png", 100, 100, kBlack);
        addBackdrop();
    }

    MySprite::Callback count() {
        return [this](Node*) { ++clicks; };
    }
    MySprite* addButton(EClickEffect effect = EClickEffect::Shrink) {
        return show(MySprite::createEmpty({100, 100}, count(), effect), kPlace);
    }
    // Whether a tap, and one with a drag in it, made a click.
    bool clicksAt(Vec2 offset = {0, 0}) { return clicksAfterDrag({0, 0}, offset); }
    // Starts from zero and asks for exactly one click, so a double click fails as well. The wait
    // at the end is for effects that click a moment after the release.
    bool clicksAfterDrag(Vec2 drag, Vec2 offset = {0, 0}) {
        clicks = 0;
        down(kPlace + offset);
        move(kPlace + offset + drag);
        up(kPlace + offset + drag);
        wait(0.1);
        return clicks == 1;
    }

    int clicks = 0;
};

TEST_F(MySpriteTest, AShrinkingButtonReturnsToItsOwnScaleAndThenClicks) {
    MySprite* button = addButton();
    button->setScale(0.8f);
    down(kPlace);
    wait(0.1);
    // The press shrinks relative to the button's own scale: 0.8 × 0.95 = 0.76.
    EXPECT_FLOAT_EQ(button->scale(), 0.76f);
    up(kPlace);
    // With this effect the click follows the way back to full size, so the release itself has not
    // clicked yet.
    EXPECT_EQ(clicks, 0);
    wait(0.05);
    EXPECT_FLOAT_EQ(button->scale(), 0.8f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(countSounds("click.mp3"), 1);
    EXPECT_EQ(touchesBehind, 0);
}

TEST_F(MySpriteTest, AGrayButtonClicksInTheReleaseAndMayRemoveItself) {
    // Held weakly, because the callback destroys the button and the last check needs the pointer
    // to turn null.
    const Weak button = addButton(EClickEffect::Gray);
    button->setCallback([](MySprite* sender) { sender->removeFromParent(); });
    down(kPlace);
    EXPECT_EQ(button->color(), (Color{166, 166, 166}));
    up(kPlace);
    EXPECT_EQ(button.get(), nullptr);
}

// The five refused taps each reach the backdrop, and the two that click do not, which gives the 5
// at the end.
TEST_F(MySpriteTest, ARefusedPressGoesOnToWhatIsBehind) {
    MySprite* button = addButton();
    GameData::getInstance()->setCanOprate(false);
    EXPECT_FALSE(clicksAt());
    GameData::getInstance()->setCanOprate(true);

    button->setEnabled(false);
    EXPECT_FALSE(clicksAt());
    // This also takes the disabling back: the button clicks further down without a
    // `setEnabled(true)`.
    button->setVisible(true);

    // Half of 100 leaves a touch area that reaches 25 from the centre, so a tap 30 away misses.
    button->setTouchAreaSizeScale(0.5f);
    EXPECT_FALSE(clicksAt({30, 0}));

    button->setIsOnlyOnceClick(true);
    EXPECT_TRUE(clicksAt());
    EXPECT_FALSE(clicksAt());
    // Lifts the limit of one click, which the button has used up; the tap inside the window needs
    // it.
    button->setCallbackActiveTimes(0);

    // The window is 200 wide and the button's centre is at x = 200, on its right edge. Clipping
    // takes the right half out of reach, so 10 to the left clicks and 10 to the right does not.
    Panel* window = show(Panel::create({200, 400}));
    window->setClips(true);
    window->addChild(button);
    EXPECT_FALSE(clicksAt({10, 0}));
    EXPECT_TRUE(clicksAt({-10, 0}));
    EXPECT_EQ(touchesBehind, 5);
}

// A drag of 10 up or down is still a click and 10.5 is not, while 40 sideways is fine. A drag of
// 60 ends outside the button, which reaches only 50 from its centre. Turning the vertical setting
// off swaps the two axes.
TEST_F(MySpriteTest, ADragAlongItsAxisOrOffTheButtonCancels) {
    MySprite* button = addButton(EClickEffect::None);
    EXPECT_TRUE(clicksAfterDrag({40, 10}));
    EXPECT_FALSE(clicksAfterDrag({0, 10.5f}));
    EXPECT_FALSE(clicksAfterDrag({60, 0}));
    button->setIsSwallowVertical(false);
    EXPECT_TRUE(clicksAfterDrag({10, 40}));
    EXPECT_FALSE(clicksAfterDrag({-10.5f, 0}));

    button->removeFromParent();
    // A button made from a picture has no such limit on either axis; 40 each way still ends inside
    // it.
    show(MySprite::create("on.png", count(), EClickEffect::None), kPlace);
    EXPECT_TRUE(clicksAfterDrag({40, 40}));
}

TEST_F(MySpriteTest, AnInterruptedPressNeitherClicksNorJamsTheButton) {
    // A strong reference keeps the button alive while it is off the scene, so that the same object
    // can be shown again and tested for leftovers of the broken press.
    const Ref button = addButton();
    down(kPlace);
    wait(0.1);
    cancel(kPlace);
    EXPECT_EQ(button->scale(), 1);

    down(kPlace);
    wait(0.1);
    button->removeFromParent();
    up(kPlace);
    show(button.get(), kPlace);
    wait(0.1);
    EXPECT_EQ(button->scale(), 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(clicksAt());
}

TEST_F(MySpriteTest, ACallbackAtThePressDoesNotComeAgainAtTheRelease) {
    addButton()->setCalledBegin();
    down(kPlace);
    wait(0.1);
    EXPECT_EQ(clicks, 1);
    up(kPlace);
    wait(0.1);
    EXPECT_EQ(clicks, 1);
}

// The check reads the click count: 0 is even and shows the off picture, and the tap makes it 1.
// The picture still changes only when `updateSelectView` asks the check again. A picture that is
// absent makes `create` return null.
TEST_F(MySpriteTest, ASwitcherShowsWhatItsCheckAnswers) {
    const auto isOdd = [this](SelectSwitcher*) { return clicks % 2 == 1; };
    auto* switcher =
        show(SelectSwitcher::create("on.png", "off.png", isOdd, count(), EClickEffect::Gray), kPlace);
    tap("off.png");
    EXPECT_TRUE(isShown("off.png"));
    switcher->updateSelectView();
    EXPECT_TRUE(isShown("on.png"));
    EXPECT_EQ(SelectSwitcher::create("on.png", "absent.png", isOdd, count(), EClickEffect::Gray), nullptr);
}

} // namespace
