#include "ScreenTest.h"

#include "engine/scene/ProgressNode.h"
#include "game/starbox/PowerBoxMgr.h"

using namespace engine;

namespace {

constexpr char kClosedBox[] = "img/game/rotate/box.png";
constexpr char kOpenBox[] = "img/game/rotate/box_back.png";
constexpr char kBubble[] = "img/game/rotate/boxs.png";

struct StarBox : ScreenTest {
    StarBox() { put("rotate_num", 3); }

    // The first box takes six stars and holds one rotation.
    void startWithStars(int stars, const std::string& row = "#") {
        put("used_power_box_id", 1);
        put("star_num", stars);
        startClassic({row}, Kinds(3, kind::single));
    }

    float starsShown() const {
        const int needed =
            PowerBoxMgr::getInstance()->getPowerBoxInfo(stored("used_power_box_id")).starsNeeded;
        return find<ProgressNode>("img/game/rotate/strip.png")->percent() * needed / 100;
    }
};

TEST_F(StarBox, ThePrizeIsStoredAtOnceAndSpareStarsGoToTheNextBox) {
    startWithStars(5, "*#*###*##");
    play(0, 0, 9);
    EXPECT_EQ(stored("rotate_num"), 4);
    EXPECT_EQ(stored("star_num"), 2);
    EXPECT_NEAR(starsShown(), 5, 0.01);

    waitFor(kOpenBox);
    for (const char* note : {"collect_2.mp3", "collect_3.mp3", "collect_4.mp3", "box_open.mp3"})
        EXPECT_EQ(countSounds(note), 1) << note;
    wait(3);
    EXPECT_NEAR(starsShown(), 2, 0.01);
    EXPECT_TRUE(isShown(kBubble));
    EXPECT_EQ(stored("rotate_num"), 4);
}

TEST_F(StarBox, StarsForTwoBoxesPayEachItsOwnPrizeAndLeaveTheBarInStep) {
    const auto powers = [] {
        const GameData* data = GameData::getInstance();
        return data->getRotateNum() + data->getBombNum() + data->getRefreshNum();
    };
    // With this seed the second box is of another size.
    setSeed(3);
    startWithStars(5);
    const int before = powers();
    for (int star = 0; star < 11; ++star)
        notifications().post(notice::addCollectStar, Node::create());
    notifications().post(notice::startCollectStar);
    waitUntil([] { return stored("used_power_box_id") != 1; });
    const PowerBoxInfo second = PowerBoxMgr::getInstance()->getPowerBoxInfo(stored("used_power_box_id"));
    wait(8);
    EXPECT_EQ(powers(), before + 1 + second.count);
    EXPECT_EQ(stored("star_num"), 10 - second.starsNeeded);
    EXPECT_NEAR(starsShown(), stored("star_num"), 0.01);
}

TEST_F(StarBox, AReplayWhileTheBoxIsOpenGrantsNothingTwice) {
    startWithStars(5, "**#######");
    play(0, 0, 9);
    waitFor(kOpenBox);
    notifications().post(notice::replay);
    wait(3);
    EXPECT_EQ(stored("rotate_num"), 4);
    EXPECT_EQ(stored("star_num"), 1);
    EXPECT_NEAR(starsShown(), 1, 0.01);
}

TEST_F(StarBox, StoredStarsBeyondABoxArePaidAtTheStart) {
    startWithStars(14);
    wait(3);
    EXPECT_EQ(stored("rotate_num"), 5);
    EXPECT_EQ(stored("star_num"), 2);
    EXPECT_NEAR(starsShown(), 2, 0.01);
}

TEST_F(StarBox, AStarFromNowhereStillReachesTheBar) {
    startWithStars(0);
    notifications().post(notice::addCollectStar, Node::create());
    notifications().post(notice::startCollectStar);
    wait(1);
    EXPECT_NEAR(starsShown(), 1, 0.01);
}

TEST_F(StarBox, ATapOnTheBoxTogglesTheBubbleHoweverLongItLasts) {
    startWithStars(0);
    const Vec2 box = find(kClosedBox)->worldPosition();
    for (const double held : {0.02, 0.5}) {
        for (const bool opens : {false, true}) {
            down(box);
            wait(held);
            up(box);
            wait(0.6);
            EXPECT_EQ(isShown(kBubble), opens) << held;
        }
    }
}

TEST_F(StarBox, BoxesAreDrawnByWeight) {
    startAtHome();
    std::map<int, int> drawn;
    for (int i = 0; i < 22'000; ++i)
        ++drawn[PowerBoxMgr::getInstance()->getPowerBoxInfo(0).id];
    for (const auto& [id, expected] : {std::pair{1, 10'000}, {2, 2000}, {3, 8000}, {4, 2000}})
        EXPECT_NEAR(drawn[id], expected, 300) << id;
}

} // namespace
