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

    // Of the box that the bar shows, whose marks part its stars.
    int starsNeeded() const { return static_cast<int>(findAll("img/game/rotate/strip_line.png").size()) + 1; }
    float starsShown() const {
        return find<ProgressNode>("img/game/rotate/strip.png")->percent() * starsNeeded() / 100;
    }
    static int powers() {
        const GameData* data = GameData::getInstance();
        return data->getRotateNum() + data->getBombNum() + data->getRefreshNum();
    }
    static PowerBoxInfo boxOfSize(int stars) {
        for (int id = 1; id <= 4; ++id)
            if (const PowerBoxInfo box = PowerBoxMgr::getInstance()->getPowerBoxInfo(id);
                box.starsNeeded == stars)
                return box;
        throw drive::Refusal(format("no box of %d stars", stars));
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

// No box takes more than ten stars, so the second is filled too; both are paid with the stars, and the bar
// then shows each open in turn.
TEST_F(StarBox, StarsForTwoBoxesPayEachItsOwnPrizeAndLeaveTheBarInStep) {
    // With this seed the second box is of another size.
    setSeed(3);
    startWithStars(5);
    const int before = powers();
    for (int star = 0; star < 11; ++star)
        notifications().post(notice::addCollectStar, Node::create());
    notifications().post(notice::startCollectStar);
    const PowerBoxInfo second = boxOfSize(10 - stored("star_num"));
    EXPECT_NE(second.starsNeeded, 6);
    EXPECT_EQ(powers(), before + 1 + second.count);
    const int third = stored("used_power_box_id");

    waitFor(kOpenBox);
    waitUntil([&] { return isShown(kClosedBox) && starsNeeded() == second.starsNeeded; }, 5);
    waitFor(kOpenBox, 5);
    wait(4);
    EXPECT_EQ(powers(), before + 1 + second.count);
    EXPECT_EQ(starsNeeded(), PowerBoxMgr::getInstance()->getPowerBoxInfo(third).starsNeeded);
    EXPECT_NEAR(starsShown(), stored("star_num"), 0.01);
}

// The box that the stars fill is paid, and the next one drawn, with the move: a close or a crash while the
// stars fly or the box opens finds the bar as it would have ended.
TEST_F(StarBox, ABoxFilledAndLeftBeforeItHasOpenedIsPaidOnceAndTheNextOneKept) {
    const auto fillBox = [this] {
        // With this seed the next box is not the first again.
        setSeed(4);
        startWithStars(5, "*#*###*##");
        play(0, 0, 9);
    };
    fillBox();
    wait(6);
    const int next = stored("used_power_box_id");
    ASSERT_NE(next, 1);
    ASSERT_EQ(starsNeeded(), PowerBoxMgr::getInstance()->getPowerBoxInfo(next).starsNeeded);
    stop();

    for (const double leftAfter : {0.0, 1.0, 2.5}) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(format("%s %g s after the move", killed ? "killed" : "closed", leftAfter));
            store().clear();
            put("rotate_num", 3);
            fillBox();
            wait(leftAfter);
            killed ? kill() : stop();

            resumeClassic();
            wait(3);
            EXPECT_EQ(stored("rotate_num"), 4);
            EXPECT_EQ(stored("used_power_box_id"), next);
            EXPECT_EQ(stored("star_num"), 2);
            EXPECT_EQ(starsNeeded(), PowerBoxMgr::getInstance()->getPowerBoxInfo(next).starsNeeded);
            EXPECT_NEAR(starsShown(), 2, 0.01);
            stop();
        }
    }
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
