/*
 * Checks what becomes of the player's counts, settings, coins and shop limits over restarts,
 * damaged input and a change of date. A test puts values into the store or writes a shop table,
 * starts the game, and acts through `GameData` and `GameShopData`. It then compares their answers
 * with the raw entries in the store, which may differ on purpose.
 */
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "framework/helper/TextUtils.h"
#include "support/GameTest.h"

#include <climits>

using namespace engine;

namespace {

class PlayerStateTest : public GameTest {
protected:
    static GameData* player() { return GameData::getInstance(); }
    static GameShopData* shop() { return GameShopData::getInstance(); }

    void startWithShop() {
        stop();
        start();
        // Reads the table, so a test has to write its own before it calls `startWithShop`.
        shop()->init("db/shop.json");
    }

    static std::vector<int> idsOf(const std::vector<ShopItemInfo>& entries) {
        std::vector<int> ids;
        for (const ShopItemInfo& entry : entries)
            ids.push_back(entry.ID);
        return ids;
    }
};

TEST_F(PlayerStateTest, PropertiesSurviveARestartButTheGameOverFlagDoesNot) {
    start();
    EXPECT_EQ(player()->getRefreshNum(), 3);
    EXPECT_TRUE(player()->getIsFirstRate());
    // The count begins at 1, so the second use stores -1, which is reported as 0.
    player()->lessBombNum();
    player()->lessBombNum();
    player()->setBestScoreNum(4210);
    player()->setIsGameOver(true);
    player()->setIsToturialGuided(true);
    // It holds for the whole first run, even once the guide is done, and ends with the restart.
    EXPECT_TRUE(player()->getIsFirstOpen());

    stop();
    start();
    EXPECT_EQ(player()->getBombNum(), 0) << "a count below zero is none";
    EXPECT_EQ(store().getInt("bomb_num"), -1);
    EXPECT_EQ(player()->getBestScoreNum(), 4210);
    EXPECT_TRUE(store().getBool("is_game_over"));
    EXPECT_FALSE(player()->getIsGameOver());
    EXPECT_FALSE(player()->getIsFirstOpen());
}

TEST_F(PlayerStateTest, SettingTheSameValueWritesNothingButAddingAlwaysDoes) {
    start();
    // 3 is what the count already is by default, so nothing is stored until the addition of 0
    // writes it.
    player()->setRotateNum(3);
    EXPECT_FALSE(store().contains("rotate_num"));
    player()->addRotateNum(0);
    EXPECT_EQ(store().getInt("rotate_num"), 3);
}

TEST_F(PlayerStateTest, DamagedStoredValuesNeitherStickNorOverflow) {
    put("bomb_num", "many");
    put("userCoin", INT_MAX);
    startWithShop();
    // Text in place of a number falls back to the default of 1, and 30 coins on top of the largest
    // int leave it as it is.
    EXPECT_EQ(player()->getBombNum(), 1);
    EXPECT_EQ(shop()->addCoinNumber(30), INT_MAX);
}

TEST_F(PlayerStateTest, TheBannerHeightIsInPoints) {
    setScreenSize(1080, 2160);
    answer("getBannerHeight", 150.0f);
    start();
    // The screen is 1080 pixels and 720 points wide, so 150 pixels are 150 * 720 / 1080 = 100
    // points.
    EXPECT_FLOAT_EQ(player()->getBannerHeight(), 100);
}

TEST_F(PlayerStateTest, EncodedValuesRoundTrip) {
    start();
    // A key that was never saved gives the default passed in.
    EXPECT_EQ(player()->loadIntDataByKey("secret", 9), 9);
    player()->saveDataByKeyValue("secret", -42);
    EXPECT_EQ(store().getString("secret"), "LTQy");
    EXPECT_EQ(player()->loadIntDataByKey("secret", 9), -42);
}

TEST_F(PlayerStateTest, ShopEntriesInheritNothingAndOnlyThoseSwitchedOnAreOffered) {
    data.write("db/shop.json", R"({"shop": [
        {"ID": 1, "shoptype": 1, "gifttype": 2, "switch": 1, "goldreward": 30, "expend": 5, "icon1": "a.png",
         "daoju2": 3, "daoju2reward": 2},
        {"ID": 2, "shoptype": 2, "gifttype": 4, "switch": 1, "expend": "free", "daoju1": 9, "daoju1reward": 1},
        "noise",
        {"ID": 3, "shoptype": 2, "gifttype": 4, "switch": 2, "expend": 70}]})");
    startWithShop();
    // Entry 3 has its switch at 2 and is not offered, but can still be found by its ID. The bare
    // text between the entries is skipped, and an unknown ID gives an entry with ID 0.
    EXPECT_EQ(idsOf(shop()->getShopCoinVec()), std::vector{1});
    EXPECT_EQ(idsOf(shop()->getShopItemVec()), std::vector{2});
    EXPECT_EQ(idsOf(shop()->getShopItemByPackType(ShopCard::Power)), std::vector{2});
    EXPECT_EQ(shop()->getShopItemByID(1).reward(RewardItem::Bomb), 2);
    EXPECT_EQ(shop()->getShopItemByID(3).price, 70);
    EXPECT_EQ(shop()->getShopItemByID(4).ID, 0);

    // Entry 2 follows a fuller one and must keep none of its values. A price that is no number
    // becomes 0, and a reward of the unknown kind 9 is dropped.
    const ShopItemInfo sparse = shop()->getShopItemByID(2);
    EXPECT_EQ(sparse.coinReward, 0);
    EXPECT_EQ(sparse.price, 0);
    EXPECT_EQ(sparse.firstIcon, "");
    EXPECT_EQ(sparse.powerRewards, (std::array<int, 5>{}));
}

TEST_F(PlayerStateTest, ADailyLimitComesBackTheNextDayAndATotalOneNever) {
    data.write("db/shop.json", R"({"shop": [{"ID": 12, "dailylimit": 2, "totallimit": -1},
                                            {"ID": 13, "dailylimit": -1, "totallimit": 5}]})");
    const auto left = [](int id) {
        return std::pair(shop()->getLimit(ShopLimit::Daily, id), shop()->getLimit(ShopLimit::Total, id));
    };
    startWithShop();
    // Three purchases against a daily limit of 2 stop at 0, and one takes the total limit of 13
    // from 5 to 4. A limit of -1 is none and is not counted down, while the unknown 99 has nothing
    // left.
    for (const int id : {12, 12, 12, 13, 99})
        shop()->countPurchase(id);
    EXPECT_EQ(store().getInt("daylimit_2024-03-05-12", -5), 0);
    EXPECT_EQ(store().getInt("totallimit_13"), 4);
    EXPECT_EQ(left(99), std::pair(0, 0));

    startWithShop();
    EXPECT_EQ(left(12), std::pair(0, -1));

    // The date is part of the key, so the new day finds no entry and begins at 2 again.
    setDate(2024, 3, 6);
    startWithShop();
    EXPECT_EQ(left(12), std::pair(2, -1));
    EXPECT_EQ(left(13), std::pair(-1, 4));
}

TEST_F(PlayerStateTest, TheBalanceOutlivesADamagedShopTable) {
    put("userCoin", 1500);
    for (const char* damaged : {"", R"({"shop": [{"ID": 1})", R"({"shop": 4})", "[]"}) {
        data.write("db/shop.json", damaged);
        startWithShop();
        EXPECT_TRUE(shop()->getShopVec().empty());
        // The coins are put in once, so they must also survive all the restarts of the loop.
        EXPECT_EQ(splitNumber(), "1,500");
    }
}

} // namespace
