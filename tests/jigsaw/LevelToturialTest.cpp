/*
 * Plays levels 1 to 3 through `player` and checks what their guidance shows, reports and stores. A
 * test opens a level, waits for a guide picture to appear, acts on it, then reads flags, coins and
 * hints back from the store. Skipping the guide of level 1 leaves its flag due until the level is
 * solved.
 */
#include "LevelTest.h"

namespace {

class JigsawToturial : public LevelTest {
protected:
    // A key that was never stored counts as due, as on a first start.
    bool isDue(const char* key) const { return std::get<bool>(get(key).value_or(true)); }
};

TEST_F(JigsawToturial, TheFirstLevelGuidesOnePieceAtATimeUntilItIsSkipped) {
    player.open(1);
    waitFor("hand.png", 1);
    // While the hand guides piece 1, piece 2 cannot be picked up.
    EXPECT_THROW(player.pickUp(2), drive::Refusal);
    up({});
    player.place(1);
    EXPECT_TRUE(isShown("hand.png"));
    EXPECT_EQ(countEvents("jigsaw_novice_level1_step_1"), 1);

    tap("lan_skip.png");
    EXPECT_EQ(countEvents("jigsaw_novice_level1_step_2_0"), 1);
    hint();
    player.place(3);
    EXPECT_EQ(onBoard(), (Ids{1, 3}));
    EXPECT_FALSE(isShown("ToturialLayer"));
    EXPECT_TRUE(isDue("jigsaw_toturial_lv1"));
    player.place(2);
    EXPECT_FALSE(isDue("jigsaw_toturial_lv1"));
}

TEST_F(JigsawToturial, TheSecondLevelUnlocksHintsAndGivesThemAway) {
    put("userCoin", 0);
    player.open(2);
    EXPECT_TRUE(isShown("lock_body.png"));
    waitFor("label_free.png", 2);
    EXPECT_FALSE(isShown("lock_body.png"));
    hint();
    EXPECT_FALSE(isShown("ToturialLayer"));
    hint();
    hint();
    EXPECT_TRUE(player.isSolved());
    EXPECT_EQ(countEvents("jigsaw_novice_level2_hint"), 1);
    EXPECT_EQ(countEvents("jigsaw_novice_level2_hint_count"), 2);
    // Starting from 0 coins, a hint that was charged for would show in this sum.
    EXPECT_EQ(stored("userCoin"), 5) << "the level's coins, and none spent on its hints";
    EXPECT_FALSE(isDue("jigsaw_toturial_lv2"));
    EXPECT_TRUE(isDue("jigsaw_toturial_lv3"));
    EXPECT_EQ(missing(), Texts{});
}

// To none, when the count stands below zero.
TEST_F(JigsawToturial, TheThirdLevelAddsThreeHintsOnce) {
    // A start of -5 is not added to: it ends at 3 like a start of 0, and one hint used leaves 2.
    for (const int before : {0, -5}) {
        SCOPED_TRACE(before);
        put("jigsaw_tips_item", before);
        put("jigsaw_toturial_lv3", true);
        player.open(3);
        waitFor("item", 3);
        EXPECT_EQ(hintButtonTexts(), Texts{"3"});
        tap("resume");
        wait(0.8);
        hint();
        EXPECT_EQ(stored("jigsaw_tips_item"), 2);
        EXPECT_EQ(hintButtonTexts(), Texts{"2"});
        player.open(3);
        EXPECT_EQ(stored("jigsaw_tips_item"), 2);
        stop();
    }
}

} // namespace
