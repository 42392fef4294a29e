/*
 * Drives the base classes of screens and dialogs through small subclasses that record what reaches
 * them. A screen is put on the scene for each test, with a view file ready to bind, and its
 * `heard` list shows the order of the hooks, notifications, clicks and keys. Dialogs are opened on
 * top of it through `open`, and closed by the back key or by their own button. Tests that compare
 * `heard` after other steps clear it first, since entering the scene has already filled it.
 */
#include "app/GameShopData.h"
#include "app/LayerMgr.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "framework/helper/CStrinCfg.h"
#include "framework/ui/BasicDialog.h"
#include "framework/ui/DialogParts.h"
#include "ui/KitTest.h"

using namespace engine;

namespace {

// The tree holds the awkward cases for the lookup: two children with one name, told apart by their
// tags, and a named node below one that has no name. Of the two plain images only "card" asks for
// touches.
constexpr char kView[] = R"({"size": [400, 400], "children": [
    {"name": "top", "children": [
        {"type": "text", "name": "title", "key": "greeting"},
        {"type": "text", "name": "plain", "text": "as written"},
        {"name": "twin", "tag": 1}, {"name": "twin", "tag": 2},
        {"children": [{"name": "deep"}]}]},
    {"type": "button", "name": "ok", "picture": "key.png", "layout": {"right": 0, "top": 0}},
    {"type": "image", "name": "card", "picture": "key.png", "pos": [100, 100], "touch": true},
    {"type": "image", "name": "decor", "picture": "key.png", "pos": [200, 100]},
    {"type": "scroll", "name": "list", "pos": [300, 100], "size": [80, 80]}]})";

class Screen : public BasicLayer {
public:
    Screen() { keyboardEnabled_ = true; }

    using BasicLayer::rootNode_;
    using BasicLayer::viewNode;

    std::vector<std::string> heard;

protected:
    // Runs on each entering, so the observation made here has to end on leaving; otherwise a
    // second entering would hear every "ping" twice.
    void initListener() override {
        heard.push_back("listener");
        observe("ping", [this](Object*) { heard.push_back("ping"); });
    }
    void initData() override { heard.push_back("data"); }
    void initView() override { heard.push_back("view"); }
    void onBtnClicked(Node* sender) override { heard.push_back(sender->name()); }
    void onkeyBack() override { heard.push_back("back"); }
    // The base class gets the release first and turns it into `onkeyBack`. The screen then passes
    // the back key on to `LayerMgr`, which the dialog test needs to close the upper dialog.
    void onKeyReleased(Key key) override {
        BasicLayer::onKeyReleased(key);
        if (key == Key::Back)
            LayerMgr::getInstance()->back();
    }
};

// A dialog built from the shared parts: a framed panel, a text box, a red button that closes it
// and the shop entry, whose taps are recorded by the tag of their sender.
class Dialog : public BasicDialog {
public:
    using BasicDialog::coinLabel_;

    Node* panel = nullptr;
    std::vector<int> shopTags;

protected:
    void initView() override {
        panel = createFramedPanel(createRootBox(802), 18, "", 342);
        panel->add(createTextBox(230), {0, 60});
        panel->add(createPlateButton(picture::redPlate, picture::noIcon, [this](Node*) { close(); }),
                   {0, -165});
        createShopBtn(panel, 500);
    }
    void onOpenShop(Node* sender) override { shopTags.push_back(sender->tag()); }
};

class ScreenBaseTest : public KitTest {
protected:
    ScreenBaseTest() {
        writePicture("key.png", 60, 60, kWhite);
        data.write("view.csb", kView);
        addBackdrop();
    }

    Dialog* open() {
        auto* dialog = create<Dialog>();
        dialog->show();
        return dialog;
    }

    // A strong reference, because the first test takes the screen off the scene and puts it back.
    Ref<Screen> screen = show(create<Screen>());
};

// The "ping" posted while the screen is detached is lost, and so is the delayed step, although the
// wait outlasts its 0.2 s. What remains is two rounds of hooks and the one "ping" heard after the
// return.
TEST_F(ScreenBaseTest, LeavingEndsWhatEnteringBeganAndTheHooksRunAgain) {
    screen->delayTodo(0.2f, [this] { screen->heard.push_back("late"); });
    screen->detach();
    notifications().post("ping");
    show(screen.get());
    notifications().post("ping");
    wait(0.5);
    EXPECT_EQ(screen->heard, (Texts{"listener", "data", "view", "listener", "data", "view", "ping"}));
}

TEST_F(ScreenBaseTest, OnlyAVisibleScreenKeepsTouchesFromWhatIsBehindIt) {
    tap({10, 10});
    EXPECT_EQ(touchesBehind, 0);
    screen->setVisible(false);
    tap({10, 10});
    EXPECT_EQ(touchesBehind, 1);
}

TEST_F(ScreenBaseTest, AHeldBackKeyCountsOnce) {
    screen->heard.clear();
    // Enter counts for nothing, and the two presses of the back key with one release between them
    // make one "back". The full press and release afterwards makes the second.
    stage().pressKey(Key::Enter);
    stage().pressKey(Key::Back);
    stage().pressKey(Key::Back);
    stage().releaseKey(Key::Back);
    back();
    EXPECT_EQ(screen->heard, (Texts{"back", "back"}));
}

TEST_F(ScreenBaseTest, AViewIsLaidOutIndexedAndLocalised) {
    data.write("texts.xml", R"(<string><item key="greeting" value="Hallo"/></string>)");
    CStrinCfg::getInstance()->setStringFile("texts.xml");
    CStrinCfg::getInstance()->loadString();
    screen->bindViewCsb("view.csb");

    // The view is 400 by 400 in its file but is stretched to the screen of 720 by 1440, so the
    // 60-wide button in the top right corner starts at 660, 1380.
    EXPECT_EQ(find("ok")->worldBox(), Rect(660, 1380, 60, 60));
    EXPECT_EQ(texts(), (Texts{"Hallo", "as written"}));
    // With two nodes on the same path the later one is found.
    EXPECT_EQ(screen->viewNode("top/twin")->tag(), 2);
    // A node without a name still takes a place in the path, as an empty part between two slashes.
    EXPECT_EQ(screen->viewNode("top//deep"), find("deep"));
    EXPECT_EQ(screen->findButtonByName("ok", screen->rootNode_), find("ok"));
    // The path exists, but leads to a text and not to a button, so the answer is null. An empty
    // name finds nothing either.
    EXPECT_EQ(screen->findButtonByName("top/title", screen->rootNode_), nullptr);
    EXPECT_EQ(screen->findChildByName(""), nullptr);

    // A view file that is absent leaves the earlier view and its index in place.
    screen->bindViewCsb("absent.csb");
    EXPECT_NE(screen->viewNode("ok"), nullptr);
}

TEST_F(ScreenBaseTest, ButtonsAndTouchableImagesShrinkAndClick) {
    screen->bindNodeCsb("view.csb");
    screen->heard.clear();
    Node* ok = find("ok");
    down(ok->worldPosition());
    EXPECT_FLOAT_EQ(ok->scale(), 0.95f);
    up(ok->worldPosition());
    EXPECT_FLOAT_EQ(ok->scale(), 1);
    // Only the image that asks for touches clicks. Together with the button that makes two entries
    // and two sounds.
    for (const char* name : {"card", "decor", "list"})
        tap(name);
    EXPECT_EQ(screen->heard, (Texts{"ok", "card"}));
    EXPECT_EQ(countSounds("click.mp3"), 2);

    // Looking the button up again with another effect replaces the effect it had from the binding.
    screen->findButtonByName("ok", screen->rootNode_, BasicLayer::ButtonTouchEffect::Grow);
    down(ok->worldPosition());
    wait(0.1);
    EXPECT_FLOAT_EQ(ok->scale(), 1.05f);
}

TEST_F(ScreenBaseTest, DialogsStackAndLeaveOneByOneUnderTheBackKey) {
    const Weak lower = open();
    const Weak upper = open();
    wait(0.17);
    // At this moment the panel is just past its full size, on the overshoot of its opening.
    EXPECT_NEAR(upper->panel->scale(), 1.05f, 0.01f);
    // The lower dialog is still alive but not on show while another lies over it; closing the
    // upper one brings it back.
    EXPECT_EQ(findAll<Dialog>(), std::vector{upper.get()});

    back();
    EXPECT_EQ(upper.get(), nullptr);
    EXPECT_EQ(findAll<Dialog>(), std::vector{lower.get()});

    tap(picture::redPlate);
    EXPECT_EQ(lower.get(), nullptr);
    EXPECT_FALSE(LayerMgr::getInstance()->has());
}

TEST_F(ScreenBaseTest, TheShopEntryShowsTheBalanceAndTellsItsTwoPartsApart) {
    GameShopData::getInstance()->setCoinNumber(1234567);
    Dialog* dialog = open();
    wait(0.5);
    // Both points lie at the height of 500 where the dialog put the shop entry, one on each of its
    // parts, which answer with different tags.
    tap(dialog->panel->toWorld({-210, 500}));
    tap(dialog->panel->toWorld({184, 500}));
    EXPECT_EQ(dialog->shopTags, (std::vector{10001, 10002}));
    EXPECT_EQ(dialog->coinLabel_->text(), "1,234,567");
    EXPECT_EQ(missing(), Texts{});
}

} // namespace
