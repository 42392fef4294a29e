/*
 * Starts the real game and checks how screens, dialogs and touches give way to one another. The
 * fixture takes the opening layer away, so a test sees just what it adds itself. Dialogs come in
 * through `open`, touches and the guard's notifications are noted in `heard` through `listen`, and
 * the scene and dialog managers are then asked what is left. Some closings and all loadings finish
 * on later frames, so tests step frames or wait between an action and the check of its outcome.
 */
#include "app/LayerMgr.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "app/ZOrder.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/BasicDialog.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// The dialog manager goes by class name, both in `close` and in its answer to the back key, so a
// name given at run time can stand for any dialog.
class PlainDialog : public BasicDialog {
public:
    explicit PlainDialog(std::string className) : className_(std::move(className)) {}
    std::string getClassName() const override { return className_; }

private:
    std::string className_;
};

// The started game, with nothing in its scene.
class NavigationTest : public GameTest {
protected:
    NavigationTest() {
        startThroughSplash();
        scenes()->removeCurrLayer();
        frames();
    }
    // The end of the run cancels the fingers that are down, and `heard` must still be there.
    ~NavigationTest() override { stop(); }

    static SceneManager* scenes() { return SceneManager::getInstance(); }
    static LayerMgr* dialogs() { return LayerMgr::getInstance(); }

    // The handle is weak so that a test can see the dialog destroyed: a strong one would keep it
    // alive and the checks for its end would fail.
    static Weak<BasicDialog> open(const std::string& className) {
        BasicDialog* dialog = create<PlainDialog>(className);
        dialog->show();
        return dialog;
    }

    // Notes the touches that get past the guard, and the guard's notifications.
    void listen() {
        Node* listener = stage().scene()->add(Node::create(), {}, zorder::loadingView);
        listener->addTouchListener()->began = [this](Touch& touch) {
            heard.push_back(format("finger %d", touch.finger));
            return true;
        };
        for (const char* name : {notice::stopLight, notice::touchBegin, notice::startOutTimer})
            listener->observe(name, [this, name](Object*) { heard.push_back(name); });
    }

    Texts heard;
};

TEST_F(NavigationTest, OnlyTheFirstFingerReachesTheGameAlsoAfterTheSceneWasCleared) {
    // `listen` has to come after this, or its listener would be removed with the other children.
    // The guard must go on working although the scene was emptied.
    stage().scene()->removeAllChildren();
    listen();
    down({100, 100}, 0);
    down({200, 200}, 1);
    up({100, 100}, 0);
    // Finger 0 is up by now, but finger 1 is still down. Finger 2 is therefore kept out as well,
    // although finger 1 never got through itself.
    down({300, 300}, 2);
    cancel({200, 200}, 1);
    up({300, 300}, 2);
    // A refused finger adds nothing when it comes down, yet each of the three posts
    // `start_out_timer` when it is lifted or cancelled.
    EXPECT_EQ(std::exchange(heard, {}), (Texts{"stop_light", "touch_begin", "finger 0", "start_out_timer",
                                               "start_out_timer", "start_out_timer"}));
    // With no finger left down, the next one is let in whatever its number.
    down({100, 100}, 1);
    EXPECT_EQ(heard, (Texts{"stop_light", "touch_begin", "finger 1"}));
}

TEST_F(NavigationTest, AFingerThatScrollsStillKeepsASecondOneOut) {
    auto* list = stage().scene()->add(ScrollView::create({400, 400}), {});
    list->setAnchor({0, 0});
    list->setInnerSize({400, 2000});
    listen();
    down({100, 100}, 0);
    move({100, 200}, 0);
    // Without a list that really scrolls, the rest would prove nothing about a finger that the
    // list has taken over.
    ASSERT_TRUE(list->isScrolling());
    heard.clear();

    // This point lies outside the list of 400 by 400, so it is not the list that keeps the finger
    // out.
    down({600, 600}, 1);
    up({600, 600}, 1);
    up({100, 200}, 0);
    EXPECT_EQ(heard, (Texts{"start_out_timer", "start_out_timer"}));
}

TEST_F(NavigationTest, TouchesCanBeBlockedAndAllowedAgain) {
    listen();
    // The object sent along is the switch: with none the touches are blocked, with one they are
    // allowed again. A blocked tap still posts `start_out_timer` at its end.
    notifications().post(notice::touchEnabled);
    tap(Vec2(100, 100));
    EXPECT_EQ(std::exchange(heard, {}), Texts{"start_out_timer"});

    notifications().post(notice::touchEnabled, stage().scene());
    tap(Vec2(100, 100));
    EXPECT_EQ(heard, (Texts{"stop_light", "touch_begin", "finger 0", "start_out_timer"}));
}

TEST_F(NavigationTest, OnlyTheTopDialogIsVisibleAndBackClosesIt) {
    const Weak<BasicDialog> lower = open("A");
    const Weak<BasicDialog> upper = open("B");
    EXPECT_FALSE(lower->isVisible());
    EXPECT_EQ(upper->zOrder(), 500);

    // `back` tells whether a dialog took the key. B and then A take it, and the third call finds
    // none, even without a frame after A was closed.
    EXPECT_TRUE(dialogs()->back());
    frames();
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower->isShown());
    EXPECT_TRUE(dialogs()->back());
    EXPECT_FALSE(dialogs()->back());
}

TEST_F(NavigationTest, SomeDialogsSwallowTheBackKey) {
    for (const char* className : {"ReviveDialog", "NewGameOverLayer", "GameShopLayer"}) {
        const Weak<BasicDialog> dialog = open(className);
        // True means that the key was used up, not that the dialog closed. The earlier dialogs of
        // the loop are still open below, so each name is tested while on top.
        EXPECT_TRUE(dialogs()->back());
        EXPECT_TRUE(dialog->isInScene()) << className;
    }
}

TEST_F(NavigationTest, ClosingTakesExactlyTheDialogThatWasMeant) {
    const Weak<BasicDialog> first = open("A");
    const Weak<BasicDialog> second = open("A");
    const Weak<BasicDialog> third = open("A");
    const Weak<BasicDialog> top = open("B");
    // `first` goes by its own call, and the name "A" then takes `third`, the upper of the two
    // left. "C" matches nothing, and a "B" that was never shown must not take the shown one with
    // it. So `second` stays, hidden below `top`.
    first->close();
    dialogs()->close("A");
    dialogs()->close("C");
    create<PlainDialog>("B")->close();
    frames();
    EXPECT_FALSE(first || third);
    ASSERT_TRUE(second && top);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(top->isVisible());
}

TEST_F(NavigationTest, TheLoadingViewClosesDialogsUnloadsAndLoadsBeforeTheNextScreen) {
    // The common sheet stands in for the last entry of the jigsaw map's list.
    stop();
    // A sheet's number is its line in this list, hence one line for each number up to the jigsaw
    // map's. The game is stopped while the list changes, so that the next start reads the new one.
    std::string list;
    for (int id = 0; id <= static_cast<int>(Sheet::JigsawMap); ++id)
        list += Sheet{id} == Sheet::JigsawIcons ? "0\ttextures/common.plist\n" : "0\tnone.plist\n";
    data.write("db/AssetsList", list);
    start();
    // Loaded beforehand, so that the unloading can be seen as well as the loading that follows.
    AssetsMgr::getInstance()->toloadPlist(Sheet::JigsawIcons);
    const auto isLoaded = [] { return engine::frames().hasSheet("textures/common.plist"); };
    const Weak<BasicDialog> dialog = open("ReviveDialog");

    scenes()->replaceScene(eSceneType::JigsawMap, true);
    // The old screen and the dialog leave the scene at once, but the manager keeps the dialog for
    // a while. By 0.3 seconds it is destroyed and the sheet unloaded, and by 0.45 the sheet is
    // back while the loading view still stands.
    EXPECT_FALSE(isShown("SplashLayer") || dialog->isInScene());
    wait(0.1);
    EXPECT_TRUE(dialogs()->has() && isLoaded());
    wait(0.2);
    EXPECT_FALSE(dialogs()->has() || dialog || isLoaded());
    wait(0.15);
    EXPECT_TRUE(isLoaded() && isShown("LoadingView"));
}

TEST_F(NavigationTest, ALaterSwitchTakesThePlaceOfALoadingAtAnyStage) {
    // A loading to the splash is gone 33 frames after its switch, so 0 to 35 frames reach from its
    // first frame to past that point. The view must still stand after 27 frames, which shows that
    // the second switch starts its own loading instead of finishing the first.
    for (int framesIn = 0; framesIn < 36; ++framesIn) {
        scenes()->replaceScene(eSceneType::Challenge, true);
        frames(framesIn);
        scenes()->replaceScene(eSceneType::Splash, true);
        frames(27);
        ASSERT_TRUE(isShown("LoadingView")) << framesIn;
        frames(6);
        ASSERT_FALSE(isShown("LoadingView")) << framesIn;
        // Two would mean that the interrupted loading also brought up a screen.
        ASSERT_EQ(findAll("SplashLayer").size(), 1u) << framesIn;
    }
}

TEST_F(NavigationTest, TheDotsStartAfreshInEveryLoading) {
    for (int loading = 0; loading < 2; ++loading) {
        scenes()->replaceScene(eSceneType::Splash, true);
        wait(0.25);
        // The second round must pass the same checks, so neither the dots nor the time from the
        // first may carry over.
        EXPECT_EQ(findAll("img/loading/loading_point.png").size(), 0u);
        wait(0.1);
        EXPECT_EQ(findAll("img/loading/loading_point.png").size(), 1u);
        EXPECT_EQ(findAll("img/loading/logo.png").size(), 1u);
        waitForScreen(eSceneType::Splash);
    }
}

TEST_F(NavigationTest, AScreenLaidOverHidesTheCurrentOneWithoutReplacingIt) {
    // With false there is no loading between, so the new layer can be fetched on the next line.
    scenes()->replaceScene(eSceneType::Splash, false);
    const Node* current = scenes()->getCurrLayer();
    // Type 9 must leave the current layer in sight, while the splash below hides it and still does
    // not become the current one.
    scenes()->showFullLayer(eSceneType{9});
    EXPECT_TRUE(current->isVisible());

    scenes()->showFullLayer(eSceneType::Splash);
    EXPECT_EQ(scenes()->getCurrLayer(), current);
    EXPECT_FALSE(current->isVisible());
    EXPECT_EQ(find("SplashLayer")->zOrder(), 1);
    scenes()->setCurrLayerVisible(true);
    EXPECT_TRUE(current->isVisible());
}

} // namespace
