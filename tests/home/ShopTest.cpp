/*
 * Checks that a purchase in the shop is charged and paid exactly once, whatever interrupts it:
 * double taps, failed videos, a killed process, a change of screen or the wheel opening on top.
 * Most tests write their own small shop table and holdings before the start, then compare the
 * stored holdings with the labels, events and toasts. Holdings are coins followed by three powers,
 * in the order rotate, refresh, bomb. The last packaged card and the pause dialog are tested with
 * the shop table that comes with the game.
 */
#include "HomeTest.h"
#include "app/GameShopData.h"
#include "framework/helper/LocalString.h"

#include <functional>

namespace {

// These are the IDs in the table of writeShop(), so both have to change together.
constexpr int kPack = 1;
constexpr int kBundle = 2;
constexpr int kSoldOut = 3;
constexpr int kUnknownCurrency = 4;
constexpr int kUnknownLayout = 5;
constexpr int kSoldOutForVideo = 6;

class ShopTest : public HomeTest {
public:
    void writeShop(const Holdings& holdings) {
        // Entries with expendtype 3 are paid for with a video and those with 2 with coins; a limit
        // of -1 sets no bound and 0 refuses at once. Entries 4 and 5 stand ahead of 2, so any room
        // kept for them would push card_2 down. The bundle's goldreward of 999 is a trap: buying
        // it must yield 7 refreshes and no coins.
        data.write("db/shop.json", R"({"shop": [
          {"ID": 1, "shoptype": 1, "gifttype": 2, "expendtype": 3, "switch": 1, "icon1": "coins_1.png",
           "goldreward": 30, "daoju1": 3, "daoju1reward": 2, "dailylimit": 2, "totallimit": -1},
          {"ID": 4, "shoptype": 2, "gifttype": 4, "expendtype": 1, "switch": 1, "dailylimit": -1, "totallimit": -1},
          {"ID": 5, "shoptype": 2, "gifttype": 3, "expendtype": 2, "switch": 1, "dailylimit": -1, "totallimit": -1},
          {"ID": 2, "shoptype": 2, "gifttype": 4, "expendtype": 2, "switch": 1, "expend": 100, "goldreward": 999,
           "daoju1": 2, "daoju1reward": 7, "dailylimit": -1, "totallimit": -1},
          {"ID": 3, "shoptype": 2, "gifttype": 4, "expendtype": 2, "switch": 1, "dailylimit": 0, "totallimit": 0},
          {"ID": 6, "shoptype": 2, "gifttype": 4, "expendtype": 3, "switch": 1, "dailylimit": 1, "totallimit": 0}
        ]})");
        own(holdings);
    }
    void writeShop(int coins) { writeShop({coins, 0, 0, 0}); }
    void openShop(int coins) { openShop({coins, 0, 0, 0}); }
    void openShop(const Holdings& holdings) {
        writeShop(holdings);
        startQuietly();
        open("btn_store");
    }
};

} // namespace

TEST_F(ShopTest, ADoubleTapBuysOnceAndNothingInterruptsThePurchase) {
    openShop(200);
    open("item");
    tapTwice(buyButton(kBundle));
    // Closing, changing the tab and going back all fall within the running purchase and must be
    // ignored; otherwise the popup awaited next would not come.
    tap("btn_close");
    tap("coin");
    back();
    waitFor("PopupView");
    // The popup starts with the old count, and the new total appears only as its animation goes
    // on.
    EXPECT_FALSE(showsText("/7"));
    waitUntil([&] { return showsText("/7"); }, 3);
    waitForShop();
    EXPECT_EQ(holdings(), (Holdings{100, 0, 7, 0}));
    EXPECT_EQ(stored("today_refresh_get_count"), 7);
    EXPECT_EQ(textOf("coin_label"), "100");

    // The remaining 100 coins are exactly the price, which must be enough.
    tap(buyButton(kBundle));
    waitForShop();
    EXPECT_EQ(holdings(), (Holdings{0, 0, 14, 0}));
    tap("btn_close");
    EXPECT_EQ(textOf("coin_num"), "0");
}

TEST_F(ShopTest, RefusalsCostNothingAndLeaveTheShopUsable) {
    // One coin short of the bundle's price of 100.
    openShop(99);
    answer("isRewardedAdLoaded", false);
    answer("getRewardedAdErrCode", 2);
    tap(buyButton(kPack));
    answer("isRewardedAdLoaded", true);
    for (const char* outcome : {kCancelled, kFailedToShow}) {
        tap(buyButton(kPack));
        endVideo(outcome);
    }
    EXPECT_EQ(textOf("watched"), "0/2");
    open("item");
    // The bundle fails for coins, the other two for their total limit. The last one would cost a
    // video, yet it must be refused before any video is offered.
    tap(buyButton(kBundle));
    tap(buyButton(kSoldOut));
    tap(buyButton(kSoldOutForVideo));
    tap("btn_close");

    EXPECT_FALSE(isShown("GameShopLayer"));
    EXPECT_EQ(holdings(), (Holdings{99, 0, 0, 0}));
    // The whole lists are compared, so an extra event or toast fails as well. A cancelled or
    // failed video leaves an event but no toast, which is why there are four toasts for six
    // refusals.
    EXPECT_EQ(events(), (Texts{"mainMenu_storeButton_main", "item_shop_watch_connectless",
                               "item_shop_watch_yes", "item_shop_watch_fail", "item_shop_watch_yes",
                               "item_shop_watch_fail", "shop_entry_change_prop", "shop_buy_2_failure_no_coin",
                               "shop_buy_3_failure_total_limit", "shop_buy_6_failure_total_limit"}));
    EXPECT_EQ(toasts(), (Texts{getLocalString("ads_no_net_tip"), getLocalString("iap_coin_not_enough"),
                               getLocalString("iap_total_limit"), getLocalString("iap_total_limit")}));
}

TEST_F(ShopTest, APackPaysOncePerVideoUntilItsLimit) {
    openShop(0);
    for (const int watched : {1, 2}) {
        tapTwice(buyButton(kPack));
        endVideo(kWatched);
        // The second report of the same video must pay nothing: the totals go to 30 coins and 2
        // bombs, then to 60 and 4.
        endVideo(kWatched);
        waitForShop();
        EXPECT_EQ(holdings(), (Holdings{30 * watched, 0, 0, 2 * watched}));
        EXPECT_EQ(textOf("watched"), engine::format("%d/2", watched));
        EXPECT_EQ(countEvents(engine::format("gold_get_ad_%d", watched)), 1);
    }
    // The limit of two is reached, so neither this tap nor the one after a change of tabs may show
    // a third video.
    tap(buyButton(kPack));
    open("item");
    open("coin");
    tap(buyButton(kPack));
    EXPECT_EQ(buyButton(kPack)->pictureName(), "img/shop/UI_shop_btn_off.png");
    EXPECT_EQ(countCalls("showRewardedAd"), 2);
}

TEST_F(ShopTest, ADebtIsShownAsNoneAndWhatIsBoughtStartsFromNone) {
    // The debt was compensated once already.
    put("jigsaw_compensate", false);
    openShop({-500, -100, -7, -9});
    EXPECT_EQ(textOf("coin_label"), "0");
    open("item");
    tap(buyButton(kBundle));
    EXPECT_EQ(toasts(), Texts{getLocalString("iap_coin_not_enough")});

    open("coin");
    tap(buyButton(kPack));
    endVideo(kWatched);
    waitForShop();
    // What is bought counts from zero: -500 coins become 30, not -470, and -9 bombs become 2, not
    // -7. The powers that were not part of the pack keep their debt.
    EXPECT_EQ(holdings(), (Holdings{30, -100, -7, 2}));
    EXPECT_EQ(textOf("coin_label"), "30");
    tap("btn_close");
    EXPECT_EQ(textOf("coin_num"), "30");
}

TEST_F(ShopTest, APurchaseIsWholeWhereverItsAnimationIsCutShort) {
    openShop(300);
    open("item");
    tap(buyButton(kBundle));
    // The kill follows the tap directly, so price and goods must already be saved together: 300 -
    // 100 coins and 7 refreshes.
    restartAfterKill();
    EXPECT_EQ(holdings(), (Holdings{200, 0, 7, 0}));

    open("btn_add");
    tap(buyButton(kPack));
    endVideo(kWatched);
    waitFor("PopupView");
    // The video has been paid by the time its popup shows, so leaving the screen loses nothing.
    openScreen(eSceneType::Home);
    EXPECT_EQ(holdings(), (Holdings{230, 0, 7, 2}));

    open("btn_add");
    tap(buyButton(kPack));
    openScreen(eSceneType::Home);
    open("btn_add");
    // The screen that asked for this video is gone. Its late report must not pay, and must not
    // leave the newly opened shop stuck.
    endVideo(kWatched);
    EXPECT_EQ(holdings(), (Holdings{230, 0, 7, 2}));
    tap("btn_close");
    EXPECT_FALSE(isShown("GameShopLayer"));
}

// The wheel opens by itself a moment after home does, here over the shop that the player was quicker to open.
// The pack's video appears just after the free spin has begun, and its report never comes. The wheel's video
// takes its place, and the pack's ends as cancelled.
TEST_F(ShopTest, AVideoOfTheWheelOverAPurchaseLeavesTheShopUsable) {
    writeShop(0);
    // The wheel has to open by itself here, so the quiet start in openShop() would not do.
    startAtHome();
    tap("btn_store");
    wait(0.2);
    tap(buyButton(kPack));
    waitFor("LuckySpinLayer", 1);
    wait(0.6);
    tap("btn_spin");
    // Going to the background and back stands for the pack's video, which returns without a
    // report.
    background();
    foreground();
    waitFor("btn_spin");
    tap("btn_spin");
    endVideo(kWatched);
    waitFor("btn_spin");
    tap("btn_close");
    waitUntilGone("LuckySpinLayer");
    waitForShop();
    EXPECT_EQ(countEvents("item_shop_watch_fail"), 1);
    tap("btn_close");
    EXPECT_FALSE(isShown("GameShopLayer"));
}

TEST_F(ShopTest, AnEntryOfAnUnknownKindGetsNoCardAndNoRoom) {
    openShop(0);
    const float top = find("card_1")->worldPosition().y;
    open("item");
    for (const int entry : {kUnknownCurrency, kUnknownLayout})
        EXPECT_FALSE(isShown(engine::format("card_%d", entry)));
    EXPECT_FLOAT_EQ(find("card_2")->worldPosition().y, top);
}

TEST_F(ShopTest, TheLastPackagedCardCanBeScrolledToAndADragBuysNothing) {
    setScreenSize(720, 1280);
    own({1000, 0, 0, 0});
    startQuietly();
    open("btn_store");
    open("item");
    const engine::Vec2 button = buyButton(20004)->worldPosition();
    // The drag starts on a buy button, where a scroll could be mistaken for a tap. Coins are
    // checked before the next tap, which does buy.
    drag(button, button + engine::Vec2{0, 400});
    wait(1);
    EXPECT_EQ(stored("userCoin"), 1000);
    tap(buyButton(GameShopData::getInstance()->getShopItemVec().back().ID));
    // The last card costs 600 of the 1000 coins and gives 5 bombs.
    EXPECT_EQ(holdings(), (Holdings{400, 0, 0, 5}));
}

TEST_F(ShopTest, OpensFromThePauseDialogAndTheGameGoesOnAfterIt) {
    own({100, 0, 0, 0});
    startQuietly();
    tap("btn_play");
    waitForScreen(eSceneType::Game);
    wait(2);
    open("btn_pause");
    open("img/common/enter_shop_jbk_1.png");
    open("item");
    tap(buyButton(20002));
    waitForShop();
    open("btn_close");
    EXPECT_EQ(holdings(), (Holdings{0, 0, 1, 0}));
    open("btn_pause");
    EXPECT_TRUE(isShown("GamePauseLayer"));
}

// The free spin of the day comes over a shop that was opened at once, and its prize is a power on these
// seeds. The panel that the next purchase shows holds it.
TEST_F(ShopTest, ThePanelOfAPurchaseShowsAPowerWonOnTheWheelOverTheShop) {
    for (const std::uint32_t seed : {4, 6}) {
        SCOPED_TRACE(engine::format("seed %u", seed));
        // Each seed needs an untouched store: the day's free spin must be available and the
        // refreshes must start at 0 for the totals of 7 and 14 to hold.
        engine::store().clear();
        setSeed(seed);
        writeShop(1000);
        startAtHome();
        tap("btn_store");
        tap("item");
        tap(buyButton(kBundle));
        ASSERT_EQ(stored("refresh_num"), 7);
        waitFor("LuckySpinLayer", 2);
        wait(0.6);
        const Holdings before = holdings();
        tap("btn_spin");
        expectHonestSpin(before);
        // Guards the premise: a seed that won coins or a refresh would not put a new rotate or
        // bomb on the panel.
        ASSERT_GT(stored("rotate_num") + stored("bomb_num"), 0);
        tap("btn_close");
        waitUntilGone("LuckySpinLayer");
        waitForShop();

        tap(buyButton(kBundle));
        waitUntil([&] { return showsText("/14"); }, 3);
        ASSERT_TRUE(isShown("PopupView"));
        EXPECT_EQ(panelCounts(), countsOf(holdings()));
        stop();
    }
}
