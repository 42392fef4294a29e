/*
 * Touches, types and takes screenshots to check how widgets answer the player. Each test starts
 * with the fixture's button, 100 by 100 around {200, 200}, whose clicks and touch phases are
 * recorded; other widgets are added beside or over it. Touches go down through the scene until
 * something takes them, and a click needs both press and release on the button.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "support/EngineTest.h"

using namespace engine;
using enum TouchPhase;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        writePicture("red.png", 100, 100, kRed);
        writePicture("green.png", 100, 100, kGreen);
        writePicture("halves.png", 100, 100, [](int x, int) { return x < 50 ? kRed : kGreen; });
        button = show(Button::create("red.png", "green.png"), {200, 200});
        button->setClickHandler([this](Widget*) { ++clicks; });
        button->setTouchHandler([this](Widget*, TouchPhase phase) { phases.push_back(phase); });
    }

    Button* button;
    int clicks = 0;
    std::vector<TouchPhase> phases;
};

struct Typist : EditBoxDelegate {
    void editBoxTextChanged(EditBox*, const std::string&) override {}
    void editBoxReturn(EditBox* box) override { confirmed.push_back(box->text()); }

    std::vector<std::string> confirmed;
};

} // namespace

TEST_F(WidgetTest, OnlyAReleaseOnItIsAClick) {
    tap(button);
    drag({200, 200}, {320, 200}, 1.0 / 60);
    down({200, 200});
    cancel({200, 200});
    EXPECT_EQ(clicks, 1);
    std::erase(phases, Moved);
    EXPECT_EQ(phases, (std::vector{Began, Ended, Began, Cancelled, Began, Cancelled}));
}

TEST_F(WidgetTest, APressAtTheRimSurvivesTheShrinking) {
    button->setTouchHandler(
        [](Widget* widget, TouchPhase phase) { widget->setScale(phase == Began ? 0.8f : 1); });
    // At scale 0.8 the button reaches only to 240, so 248 is off it by the time the finger lifts,
    // yet the click must count.
    tap(Vec2(248, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, TouchesPassAWidgetThatIsHiddenDisabledOrClippedAway) {
    Panel* window = show(Panel::create({400, 400}));
    Button* cover = window->add(Button::create("red.png"), {200, 200});
    const auto reachesBehind = [&] {
        clicks = 0;
        tap(Vec2(200, 200));
        return clicks == 1;
    };
    EXPECT_FALSE(reachesBehind());
    window->setVisible(false);
    EXPECT_TRUE(reachesBehind());
    window->setVisible(true);
    cover->setEnabled(false);
    EXPECT_TRUE(reachesBehind());
    cover->setEnabled(true);
    // The window now ends at 180, left of the finger, but its child still takes touches there
    // until clipping is on.
    window->setSize({180, 400});
    EXPECT_FALSE(reachesBehind());
    window->setClips(true);
    EXPECT_TRUE(reachesBehind());
}

TEST_F(WidgetTest, TwoFingersMakeOneClick) {
    down({190, 200}, 0);
    down({210, 200}, 1);
    up({210, 200}, 1);
    EXPECT_TRUE(button->isPressed());
    up({190, 200}, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, LeavingTheSceneEndsThePress) {
    const Ref<Button> kept = button;
    down({200, 200});
    button->detach();
    EXPECT_EQ(phases, (std::vector{Began, Cancelled}));
    show(button, {200, 200});
    // This finger's press was already cancelled, so lifting it over the button must not click.
    up({200, 200});
    EXPECT_EQ(clicks, 0);
    tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfAndRemoveTheWidget) {
    const Weak<Button> watched = button;
    std::string heard;
    // The handler clears itself and removes its widget before it reads word, so the running
    // function must be kept alive until it returns. 40 characters are more than common
    // small-string buffers hold, which puts them on the heap.
    button->setClickHandler([&heard, word = std::string(40, 'x')](Widget* widget) {
        widget->setClickHandler({});
        widget->removeFromParent();
        heard = word;
    });
    tap(button);
    EXPECT_EQ(heard, std::string(40, 'x'));
    EXPECT_FALSE(watched);
}

TEST_F(WidgetTest, AButtonLooksPressedAndDisabled) {
    button->setPressZoom(-0.5f);
    down({200, 200});
    EXPECT_EQ(screenshot().inkBox(), Rect(175, 175, 50, 50));
    EXPECT_TRUE(screenshot().shows({200, 200}, kGreen));
    up({200, 200});
    button->setEnabled(false);
    const Color grey = screenshot().at({200, 200});
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
}

TEST_F(WidgetTest, ABarIsCutOffAndNotSqueezed) {
    button->setVisible(false);
    LoadingBar* bar = show(LoadingBar::create("halves.png", 40), {200, 200});
    EXPECT_EQ(screenshot().inkBox(), Rect(150, 150, 40, 100));
    // 185 lies in the left half of the uncut picture, where it is red; a picture squeezed into 40
    // would be green there.
    EXPECT_TRUE(screenshot().shows({185, 200}, kRed));
    bar->setFlipped(true, false);
    EXPECT_EQ(screenshot().inkBox(), Rect(210, 150, 40, 100));
}

TEST_F(WidgetTest, APanelClipsUprightAndTurned) {
    Panel* window = show(Panel::create({40, 40}), {200, 200});
    window->setAnchor(kMiddle);
    window->setClips(true);
    window->add(button, {20, 20});
    EXPECT_EQ(screenshot().inkBox(), Rect(180, 180, 40, 40));
    window->setRotation(45);
    // Turned by 45 degrees, the window's corners reach 20 * 1.41 = 28 from the middle: {224, 200}
    // comes inside and {218, 218} falls outside, the reverse of the upright window.
    EXPECT_TRUE(screenshot().shows({224, 200}, kRed));
    EXPECT_TRUE(screenshot().shows({218, 218}, kBlack));
}

TEST_F(WidgetTest, CheckBoxAndSliderReportThePlayersChangesOnly) {
    std::vector<float> heard;
    CheckBox* box = show(CheckBox::create("red.png", "green.png"), {60, 60});
    box->setChangeHandler([&](bool checked) { heard.push_back(checked); });
    Slider* slider = show(Slider::create("red.png", "green.png", ""), {300, 60});
    slider->setChangeHandler([&](float percent) { heard.push_back(percent); });
    box->setChecked(true);
    slider->setPercent(10);

    tap(box);
    down({275, 60});
    move({390, 60});
    // The two setters are silent. The tap unchecks the box for 0; the slider spans 250 to 350, so
    // 275 is 25 and 390 is held at 100.
    EXPECT_EQ(heard, (std::vector<float>{0, 25, 100}));
}

TEST_F(WidgetTest, OneEditBoxAtATimeTakesWhatItAdmits) {
    Typist typist;
    EditBox* number = show(EditBox::create({150, 40}, "red.png"), {100, 40});
    EditBox* word = show(EditBox::create({150, 40}, "red.png"), {300, 40});
    number->setNumeric(true);
    number->setMaxLength(4);
    number->setDelegate(&typist);
    word->setDelegate(&typist);

    type("9");
    tap(number);
    // A letter and a second minus are refused, and the length of 4 drops the rest, which leaves
    // -123. Tapping the other box confirms it.
    type("-1a-2345");
    tap(word);
    type("añ字");
    // Backspace takes off 字 as a whole, though it is three bytes in UTF-8.
    press(Key::Backspace);
    press(Key::Enter);
    type("z");
    EXPECT_EQ(typist.confirmed, (Texts{"-123", "añ"}));
    EXPECT_EQ(word->text(), "añ");
    EXPECT_EQ(argumentsTo("setKeyboardVisible"), (Texts{"true", "false", "true", "false"}));
}
