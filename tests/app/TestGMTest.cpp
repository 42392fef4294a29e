/*
 * Uses the test panel as a hand would, by tapping, typing and pressing Enter, and then looks at
 * the coins, the powers and the save files. The panel is put alone into the scene after the home
 * screen was removed, and the coins are stored before the start so that its first box has a known
 * value.
 */
#include "app/TestGM.h"
#include "app/GameData.h"
#include "app/Notifications.h"
#include "app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class TestGMTest : public GameTest {
protected:
    TestGMTest() {
        put("userCoin", 70);
        startAtHome();
        SceneManager::getInstance()->removeCurrLayer();
        stage().scene()->addChild(TestGM::create());
        tap("btn_show");
    }

    void enter(TestGM::GM_TEST kind, std::string_view text) {
        // The boxes are tagged with the values of `GM_TEST`.
        EditBox* box = find("bg")->findTag<EditBox>(static_cast<int>(kind));
        tap(box);
        // One backspace for each byte, which is enough for the digits these boxes hold.
        for (std::size_t left = box->text().size(); left > 0; --left)
            press(Key::Backspace);
        type(text);
        press(Key::Enter);
    }
};

TEST_F(TestGMTest, EditsTheCoinsAndThePowersAndIgnoresNegativeCounts) {
    Texts shown;
    for (const EditBox* box : findAll<EditBox>())
        shown.push_back(box->text());
    EXPECT_EQ(shown, (Texts{"70", "3", "3", "1", "0"}));
    EXPECT_FALSE(isShown("ClearNoAd"));

    int announcements = 0;
    find<TestGM>()->observe(notice::updateHomeCoin, [&](Object*) { ++announcements; });
    enter(TestGM::GM_TEST::Coins, "250");
    enter(TestGM::GM_TEST::Coins, "-5");
    enter(TestGM::GM_TEST::Refresh, "8");
    enter(TestGM::GM_TEST::Bomb, "9");
    EXPECT_EQ(store().getInt("userCoin"), 250);
    // The refused -5 must not be announced either.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(GameData::getInstance()->getRefreshNum(), 8);
    EXPECT_EQ(GameData::getInstance()->getBombNum(), 9);

    // A tap beside the panel closes it.
    tap(Vec2(5, 5));
    EXPECT_FALSE(isShown("ClearData"));
}

TEST_F(TestGMTest, ClearingTheDataEndsTheRunAndLeavesOnlyTheOtherSaves) {
    data.write("SaveGame.data", "classic");
    data.write("EventSave.data", "event");
    tap("ClearData");
    EXPECT_TRUE(hasQuit());

    stop();
    // Looked at after the run has ended, so that a save written on the way out would be noticed.
    EXPECT_FALSE(get("userCoin"));
    EXPECT_FALSE(data.has("SaveGame.data"));
    EXPECT_TRUE(data.has("EventSave.data"));
}

} // namespace
