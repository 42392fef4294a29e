/*
 * Checks what lies over a scene while it guides or rewards the player: the tutorial veil with its
 * holes, spotlight, hand and skip button, and the flights of items and coins. The veil tests put a
 * backdrop behind the overlay, so that a touch let through can be told from one that is held back.
 * The flight tests stop the clock at chosen moments and compare the pictures in flight with the
 * numbers on show, so their waits depend on the length of the animations.
 */
#include "app/GameData.h"
#include "app/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/ui/CoinFlight.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/PopupView.h"
#include "framework/ui/ToturialLayer.h"
#include "ui/KitTest.h"

using namespace engine;

namespace {

class TutorialOverlayTest : public KitTest {
protected:
    TutorialOverlayTest() { addBackdrop(); }

    ToturialLayer* overlay = show(create<ToturialLayer>(), {0, 0}, 1);
};

TEST_F(TutorialOverlayTest, OnlyTheFirstHoleLetsATouchThroughAndLiftsTheVeilMeanwhile) {
    overlay->doTouchMoveing(Rect{100, 100, 100, 100}, Rect{400, 800, 100, 100});
    // This tap lies in the second hole and the next one outside both; neither gets through.
    tap({450, 850});
    tap({300, 300});
    EXPECT_EQ(touchesBehind, 0);

    // The veil is hidden from the press until the touch ends, and a cancelled touch must bring it
    // back just like a release.
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        down({150, 150});
        EXPECT_FALSE(overlay->isVisible());
        touch(end, {150, 150});
        EXPECT_TRUE(overlay->isVisible());
    }
    EXPECT_EQ(touchesBehind, 2);

    down({150, 150});
    // Finishing in the middle of a press must win over the release, which would otherwise show the
    // veil again.
    overlay->setFinish(true);
    up({150, 150});
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(TutorialOverlayTest, ASpotlightClosesInOnItsPlace) {
    constexpr Color kVeiled{155, 155, 155};
    show(ColorLayer::create(kWhite));
    // The radius goes from 250 down to 50. Half way it is about 150, so a point 130 from the
    // centre is clear and one at 180 is veiled; at the end 45 is clear and 55 is veiled.
    overlay->doShowPos({360, 720}, 50, 250);
    wait(0.25);
    const Screenshot halfWay = screenshot();
    EXPECT_TRUE(halfWay.shows({490, 720}, kWhite));
    EXPECT_TRUE(halfWay.shows({540, 720}, kVeiled));
    wait(0.3);
    const Screenshot closed = screenshot();
    EXPECT_TRUE(closed.shows({405, 720}, kWhite));
    EXPECT_TRUE(closed.shows({415, 720}, kVeiled));
}

TEST_F(TutorialOverlayTest, TheHandTurnsRoundAtTheRightEdge) {
    // The hand stands 135 beside the circle and 72 below its centre: 600 + 135 = 735. For the
    // circle at 650 it is mirrored and goes to the left, 650 - 135 = 515.
    overlay->doTouchPos(ToturialLayer::Circle{{650, 300}, 40});
    auto* hand = find<Sprite>("img/hand.png");
    EXPECT_TRUE(hand->isFlippedX());
    EXPECT_EQ(hand->position(), Vec2(515, 228));
    overlay->doTouchPos(ToturialLayer::Circle{{600, 300}, 40});
    EXPECT_FALSE(hand->isFlippedX());
    EXPECT_EQ(hand->position(), Vec2(735, 228));
}

TEST_F(TutorialOverlayTest, TheOneSkipButtonWorksThroughTheVeil) {
    int skips = 0;
    overlay->observe(notice::toturialSkip, [&](Object*) { ++skips; });
    overlay->showSkipBtn({200, 200});
    // The second call moves the button instead of adding one, so the tap at the old place does
    // nothing and only one skip is counted.
    overlay->showSkipBtn({500, 900});
    tap({200, 200});
    tap({500, 900});
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(touchesBehind, 0);
}

using RewardFlightTest = KitTest;

TEST_F(RewardFlightTest, ThePopupSlidesInCountsOnFromTheOldNumberAndLeaves) {
    writePicture("item.png", 120, 120, kWhite);
    Sprite* item = show(Sprite::create("item.png"), {360, 500});
    GameData::getInstance()->setRotateNum(7);
    GameData::getInstance()->setRefreshNum(10);
    GameData::getInstance()->setBombNum(1);
    auto* popup = show(create<PopupView>());
    // Added after the popup was created, so the popup starts from the old 10 and has to count up
    // to 13 as the items land.
    GameData::getInstance()->addRefreshNum(3);
    popup->run(act::sequence(popup->createShow(), popup->createFlyItem(item, 2, 3),
                             popup->createFlyItem(item, 4, 0), popup->createHide()));
    wait(0.9);
    // The item itself and the three copies on their way; at the end only the item is left.
    EXPECT_EQ(findAll("item.png").size(), 4u);
    EXPECT_EQ(texts(), (Texts{"/7", "/10", "/1"}));
    EXPECT_TRUE(Rect(0, 1250, 720, 190).contains(find("item2Bg")->worldPosition()));
    wait(0.38);
    // The first copy has landed: 10 + 1. The rest follow one by one.
    EXPECT_EQ(texts(), (Texts{"/7", "/11", "/1"}));
    wait(0.5);
    EXPECT_EQ(texts(), (Texts{"/7", "/13", "/1"}));
    EXPECT_EQ(findAll("item.png").size(), 1u);
    EXPECT_EQ(countSounds(AssetsMgr::getInstance()->getAudioFileName(Sound::PropLight)), 3);
    waitUntilGone("PopupView", 1.5);
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(RewardFlightTest, CoinsLandInTurnAndLeaveNothingBehind) {
    Node* layer = show(Node::create());
    BitmapLabel* label = show(BitmapLabel::create(font::coins, "970"));
    bool counted = false;
    // Without its picture the flight reports false and does not start.
    EXPECT_FALSE(flyCoins(layer, {.picture = "absent.png"}));
    flyCoins(layer, {.picture = "img/common/enter_shop_jb0.png",
                     .from = {360, 600},
                     .to = {600, 1300},
                     .onLanding = lightBurst(layer, {600, 1300}, 0)});
    countCoins(label, 0.6f, 970, 1000, [&] { counted = true; });

    wait(0.76);
    // Two coins have landed by now, each with its burst of light, and the counting is still going
    // on.
    EXPECT_EQ(findAll("AnimateCsb").size(), 2u);
    EXPECT_FALSE(counted);
    // Coins and bursts have to remove themselves, or the layer would never become empty.
    waitUntil([&] { return layer->childCount() == 0; }, 3);
    EXPECT_TRUE(counted);
    EXPECT_EQ(label->text(), "1,000");
}

} // namespace
