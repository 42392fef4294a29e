// The power buttons, the bomb and the offer of one more power, by touches.
#include "BoardTest.h"

#include "app/Notifications.h"
#include "engine/audio/Mixer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/QxInfo.h"
#include "framework/ui/MySprite.h"
#include "game/dialogs/RewardAdsDialog.h"
#include "game/pieces/Grid.h"
#include "game/powers/BombLeadFrame.h"
#include "game/powers/BombPower.h"
#include "game/powers/BombPowerBtn.h"
#include "game/powers/RefreshPowerBtn.h"
#include "game/powers/RetatePowerBtn.h"

#include <algorithm>
#include <climits>
#include <limits>

using namespace engine;

namespace {

// The shop entry of a dialog.
constexpr int kShopEntryTag = 10001;

struct Powers : BoardTest {
    void startGame() { startClassic(Rows(7, "#########"), {kind::flat3, kind::flat2, kind::single}); }

    BasicPowerBtn* rotate() const { return find<RetatePowerBtn>(); }
    BasicPowerBtn* refresh() const { return find<RefreshPowerBtn>(); }
    BasicPowerBtn* bomb() const { return find<BombPowerBtn>(); }

    void use(const BasicPowerBtn* button) {
        tap(button->worldPosition());
        wait(0.5);
    }
    void tapPlus(const BasicPowerBtn* button) {
        tap(button->worldPosition() + Vec2(84, 21));
        wait(0.5);
    }
    void turn(int slot) {
        tap(piece(slot).worldPosition());
        wait(0.4);
    }
    static std::string countOf(const BasicPowerBtn* button) {
        for (const Node* part : button->children())
            if (!part->shownText().empty())
                return part->shownText();
        return {};
    }
    static int stored(const char* key) { return store().getInt(key, -1); }

    // The bomb hangs 250 points above the finger.
    static Vec2 fingerFor(int row, int col) { return pointOfCell(row, col) - Vec2(0, 250); }
    void liftBomb() {
        down(find<BombPower>()->worldPosition());
        wait(0.1);
    }
    void aim(int row, int col) {
        move(fingerFor(row, col));
        wait(0.4);
    }

    // In rotate mode a piece is lifted by holding it. The bottom left corner of its box lands on the cell.
    void holdAndDrop(int slot, int row, int col) {
        down(piece(slot).worldPosition());
        wait(0.7);
        const Vec2 target =
            pointOfCell(row, col) - piece(slot).origin() - TouchBoard::liftOffset(piece(slot));
        move(target);
        up(target);
        wait(0.5);
    }

    void payOffer() {
        tap("img/common/btn_play.png");
        wait(0.3);
    }
};

TEST_F(Powers, EachTurnedPieceCostsOneAndTheLastEndsTheMode) {
    put("rotate_num", 2);
    startClassic({"#"}, {kind::flat3, kind::flat2, kind::single});
    use(rotate());
    use(rotate());
    EXPECT_EQ(countOf(rotate()), "/2") << "switching is free";

    use(rotate());
    turn(0);
    use(rotate());
    EXPECT_EQ(stored("rotate_num"), 1) << "a piece that stays turned is paid for";

    use(rotate());
    turn(1);
    down(piece(1).worldPosition());
    wait(0.7);
    const Vec2 target = pointOfCell(5, 5) - TouchBoard::liftOffset(piece(1));
    move(target);
    up(target);
    wait(0.5);
    EXPECT_EQ(countOf(rotate()), "/0");
    EXPECT_EQ(countEvents("item_spin_consume_classic"), 2);
    EXPECT_FALSE(rotate()->getIsPowerUsing());
    EXPECT_TRUE(bomb()->getIsEnable());
}

// A turn is the player's once it is paid for. Another piece placed meanwhile saves the game, which must not
// keep the turn without its price.
TEST_F(Powers, ATurnNotYetPaidForIsNotKeptByAClose) {
    for (const bool challenge : {false, true}) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(format("%s, %s", challenge ? "a day" : "classic", killed ? "killed" : "closed"));
            store().clear();
            put("rotate_num", 2);
            const Kinds tray{kind::flat3, kind::single, kind::none};
            challenge ? startChallenge({"#"}, tray) : startClassic({"#"}, tray);
            use(rotate());
            turn(0);
            holdAndDrop(1, 5, 5);
            ASSERT_EQ(kinds(), (Kinds{kind::upright3, kind::none, kind::none}));
            const Rows played = rows();
            killed ? kill() : stop();

            challenge ? resumeChallenge() : resumeClassic();
            EXPECT_EQ(rows(), played);
            EXPECT_EQ(kinds(), (Kinds{kind::flat3, kind::none, kind::none}));
            EXPECT_EQ(stored("rotate_num"), 2);
            EXPECT_EQ(countOf(rotate()), "/2");
            stop();
        }
    }
}

// In rotate mode the game goes on while a piece fits when turned. A close there must not end it.
TEST_F(Powers, AGameThatGoesOnOnlyByATurnOutlivesAClose) {
    // A gap of four cells up the first column, where only the upright piece goes.
    Rows gap = chequered();
    gap[9][0] = gap[7][0] = '.';
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge ? "a day" : "classic");
        store().clear();
        put("rotate_num", 2);
        const Kinds tray{kind::flat3, kind::single, kind::none};
        challenge ? startChallenge(gap, tray) : startClassic(gap, tray);
        use(rotate());
        holdAndDrop(1, 5, 2);
        ASSERT_EQ(player.state(), bot::State::Playing);
        const Rows played = rows();
        const std::string save = challenge ? "" : data.read(savefile::classicGame);
        stop();

        challenge ? resumeChallenge() : resumeClassic();
        EXPECT_EQ(rows(), played);
        EXPECT_EQ(kinds(), (Kinds{kind::flat3, kind::none, kind::none}));
        EXPECT_TRUE(rotate()->getIsPowerUsing());
        EXPECT_FALSE(refresh()->getIsEnable());
        EXPECT_FALSE(bomb()->getIsEnable());
        turn(0);
        holdAndDrop(0, 0, 0);
        for (int row = 0; row < 3; ++row)
            EXPECT_TRUE(board().getGrid(0, row)) << "row " << row;
        EXPECT_EQ(stored("rotate_num"), 1);
        stop();

        if (challenge)
            continue;
        // Without a power the turn cannot be paid for, and the game is as good as lost.
        data.write(savefile::classicGame, save);
        put("rotate_num", 0);
        resumeClassic();
        EXPECT_NE(rows(), played);
        EXPECT_FALSE(rotate()->getIsPowerUsing());
        stop();
    }
}

TEST_F(Powers, OnlyOneIsInUseAtATime) {
    startGame();
    // The second finger is down before the first one's power comes on.
    down(bomb()->worldPosition(), 0);
    down(rotate()->worldPosition(), 1);
    up(bomb()->worldPosition(), 0);
    up(rotate()->worldPosition(), 1);
    use(refresh());
    EXPECT_FALSE(rotate()->getIsPowerUsing());
    EXPECT_EQ(countOf(refresh()), "/3");
    EXPECT_EQ(findAll("img/game/powers/btn_mask.png").size(), 2u);
    EXPECT_FALSE(isShown("img/game/powers/btn_ad.png"));
    EXPECT_EQ(mixer().loopsPlaying(), 1);

    use(bomb());
    EXPECT_FALSE(isShown("BombPower"));
    EXPECT_EQ(countOf(bomb()), "/1");
    EXPECT_EQ(findAll("img/game/powers/btn_ad.png").size(), 3u);
    EXPECT_EQ(mixer().loopsPlaying(), 0);
}

TEST_F(Powers, ARefreshIsPaidAtOnceAndNotTwice) {
    startChallenge({"#"}, {kind::single, kind::single, kind::single});
    drag(refresh()->worldPosition(), refresh()->worldPosition() + Vec2(0, 200));
    EXPECT_EQ(countOf(refresh()), "/3") << "released outside";

    tap(refresh()->worldPosition());
    tap(refresh()->worldPosition());
    EXPECT_EQ(stored("refresh_num"), 2);
    EXPECT_EQ(countEvents("item_refresh_consume_challenge"), 1);
}

// The old pieces fly off for 0.6 s before the new ones come in. A close or a crash at any moment finds the
// power paid with the new tray, or neither.
TEST_F(Powers, ARefreshLeftWhileThePiecesFlyIsPaidWithItsNewTray) {
    setSeed(7);
    startGame();
    tap(refresh()->worldPosition());
    wait(0.3);
    EXPECT_EQ(findAll<Cell>(), std::vector<Cell*>{}) << "the new pieces come later";
    wait(1);
    EXPECT_EQ(findAll<Cell>().size(), 3u);
    const Kinds dealt = kinds();
    ASSERT_NE(dealt, (Kinds{kind::flat3, kind::flat2, kind::single}));
    stop();

    for (const double leftAfter : {0.0, 0.3, 0.45}) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(format("%s %g s after the tap", killed ? "killed" : "closed", leftAfter));
            store().clear();
            setSeed(7);
            startGame();
            tap(refresh()->worldPosition());
            wait(leftAfter);
            killed ? kill() : stop();

            resumeClassic();
            EXPECT_EQ(stored("refresh_num"), 2);
            EXPECT_EQ(kinds(), dealt);
            EXPECT_EQ(countOf(refresh()), "/2");
            stop();
        }
    }
}

// The board deals a few frames after a move, here over the tray that the refresh has emptied, and while a
// piece that was let go over the tray is on its way back. The driver's touches step a frame each, and these
// come within one.
TEST_F(Powers, ARefreshJustAfterAMoveLeavesTheTrayPlayable) {
    startClassic({"#"}, {kind::single, kind::single, kind::single});
    player.hold({0, 5, 5});
    up(player.finger());
    for (const Vec2& point : {piece(1).worldPosition(), refresh()->worldPosition()})
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            stage().touch(phase, 0, point);
    wait(1);
    EXPECT_EQ(stored("refresh_num"), 2);
    EXPECT_TRUE(play(0, 0, 5));
}

TEST_F(Powers, AreLockedFromTheEndOfAGameUntilPlayGoesOn) {
    for (const char* goesOn : {notice::revive, notice::replay, notice::eventNext}) {
        SCOPED_TRACE(goesOn);
        startEventLevel(scoreLevel(5000), {"#"}, {kind::single, kind::single, kind::single});
        notifications().post(notice::over);
        notifications().post(notice::powerUseCancel, rotate());
        use(rotate());
        tapPlus(bomb());
        EXPECT_FALSE(rotate()->getIsPowerUsing());
        EXPECT_FALSE(isShown("RewardAdsDialog"));

        notifications().post(goesOn);
        // A new level opens with its intro.
        wait(goesOn == notice::revive ? 0 : 4);
        use(rotate());
        EXPECT_TRUE(rotate()->getIsPowerUsing());
        stop();
    }
}

TEST_F(Powers, AreLockedInTheTutorial) {
    startThroughSplash();
    wait(2);
    notifications().post(notice::stopRotateCell);
    use(rotate());
    tapPlus(rotate());
    EXPECT_FALSE(rotate()->getIsPowerUsing());
    EXPECT_FALSE(isShown("RewardAdsDialog"));
}

TEST_F(Powers, APrizeIsCountedOnItsOwnButtonWhenItHasLanded) {
    startGame();
    Node* box = board().add(Node::create(), {0, 0});
    box->setTag(BasicPowerBtn::kBombId);
    GameData::getInstance()->addBombNum(2);
    GameData::getInstance()->addRefreshNum(1);
    notifications().post(notice::flyGold, box);
    QxInfo five(5);
    notifications().post(notice::powerReward, &five);
    wait(1.5);
    EXPECT_EQ(countOf(bomb()), "/1");
    EXPECT_EQ(countOf(rotate()), "/8");
    wait(1.3);
    EXPECT_EQ(countOf(bomb()), "/3");
    EXPECT_TRUE(showsText("-2"));
    EXPECT_EQ(countOf(refresh()), "/3");
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(Powers, ABombThatHitsNothingComesBackAndOneThatHitsCostsOne) {
    put("bomb_num", 2);
    startClassic({"###"}, {kind::flat3, kind::flat2, kind::single});
    use(bomb());
    const Vec2 home = find<BombPower>()->worldPosition();
    liftBomb();
    aim(8, 8);
    up(fingerFor(8, 8));
    wait(0.5);
    EXPECT_EQ(find<BombPower>()->worldPosition(), home);
    EXPECT_EQ(stored("bomb_num"), 2);

    liftBomb();
    aim(1, 1);
    up(fingerFor(1, 1));
    wait(0.3);
    EXPECT_EQ(mixer().loopsPlaying(), 0);
    EXPECT_EQ(countSounds("bomb_blast.mp3"), 1);
    wait(1.5);
    EXPECT_EQ(rows(), Rows{});
    EXPECT_EQ(stored("bomb_num"), 1);
    EXPECT_EQ(countEvents("item_bomb_consume_classic"), 1);
    EXPECT_FALSE(bomb()->getIsPowerUsing());
    EXPECT_EQ(missing(), Texts{});
}

// A system may hand over a touch at no number. It lets go of the bomb where it last was, as a cancel does:
// over nothing, the bomb comes back unspent and can be lifted again; over the blocks, it goes off there.
TEST_F(Powers, ATouchAtNoNumberLetsGoOfTheBombWhereItLastWas) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    put("bomb_num", 2);
    startClassic({"###"}, {kind::flat3, kind::flat2, kind::single});
    use(bomb());
    const Vec2 home = find<BombPower>()->worldPosition();
    const struct {
        TouchPhase phase;
        Vec2 where;
    } strayTouches[] = {{TouchPhase::Moved, {kNan, 300}},
                        {TouchPhase::Moved, {300, kInfinity}},
                        {TouchPhase::Ended, {-kInfinity, kNan}},
                        {TouchPhase::Began, {kNan, kNan}}};
    for (const auto& stray : strayTouches) {
        SCOPED_TRACE(testing::Message() << "phase " << static_cast<int>(stray.phase));
        liftBomb();
        aim(8, 8);
        touch(stray.phase, stray.where);
        wait(0.5);
        EXPECT_EQ(find<BombPower>()->worldPosition(), home);
        EXPECT_FALSE(isShown("BombLeadFrame"));
        EXPECT_EQ(stored("bomb_num"), 2);
    }

    liftBomb();
    aim(1, 1);
    touch(TouchPhase::Moved, {-kInfinity, 0});
    wait(2);
    EXPECT_EQ(rows(), Rows{});
    EXPECT_EQ(stored("bomb_num"), 1);
    EXPECT_FALSE(bomb()->getIsPowerUsing());
}

// The explosion starts as the bomb is let go, and its blast clears the board about 0.1 s later. A close or a
// crash in between finds the bomb neither paid nor gone off; after it, both.
TEST_F(Powers, ABombIsPaidWithTheBoardThatItsBlastClears) {
    const Rows before{"###"};
    for (const bool challenge : {false, true}) {
        for (const double leftAfter : {0.0, 0.05, 0.3}) {
            for (const bool killed : {false, true}) {
                SCOPED_TRACE(format("%s, %s %g s after the release", challenge ? "a day" : "classic",
                                    killed ? "killed" : "closed", leftAfter));
                store().clear();
                put("bomb_num", 2);
                const Kinds tray{kind::flat3, kind::flat2, kind::single};
                challenge ? startChallenge(before, tray) : startClassic(before, tray);
                use(bomb());
                liftBomb();
                aim(1, 1);
                up(fingerFor(1, 1));
                EXPECT_EQ(countOf(bomb()), "/1") << "counted down as it goes off";
                wait(leftAfter);
                killed ? kill() : stop();

                challenge ? resumeChallenge() : resumeClassic();
                const bool blasted = rows() == Rows{};
                EXPECT_EQ(stored("bomb_num"), blasted ? 1 : 2);
                EXPECT_EQ(rows(), blasted ? Rows{} : before);
                EXPECT_EQ(blasted, leftAfter > 0.1);
                stop();
            }
        }
    }
}

TEST_F(Powers, ASecondBombCanBeAimedWhereTheFirstWentOff) {
    put("bomb_num", 2);
    startChallenge({"...1", "", "", ""}, {kind::flat3, kind::flat2, kind::single});
    for (int bombs = 0; bombs < 2; ++bombs) {
        use(bomb());
        liftBomb();
        aim(3, 3);
        up(fingerFor(3, 3));
        wait(2);
    }
    EXPECT_EQ(rows(), Rows{});
}

// Lifted, the bomb hangs over the bottom middle cell. One let go there, held still or after a wiggle in the
// cell, must leave the next one lifted there its frame and its aim; ice keeps a target in range.
TEST_F(Powers, ABombLiftedWhereTheLastWasLetGoIsAimedAgain) {
    const auto highlighted = [] {
        int squares = 0;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                squares += board().getGrid(col, row) && board().getGrid(col, row)->getIsHighLight();
        return squares;
    };
    for (const bool wiggle : {false, true}) {
        SCOPED_TRACE(wiggle ? "wiggled" : "held still");
        put("bomb_num", 2);
        startChallenge({"#", "", "", "", "", "", "", "", "", "....22"},
                       {kind::flat3, kind::flat2, kind::single});
        for (const Rows& after : {Rows{"#", "", "", "", "", "", "", "", "", "....11"},
                                  Rows{"#", "", "", "", "", "", "", "", "", "....##"}}) {
            use(bomb());
            const Vec2 finger = find<BombPower>()->worldPosition();
            liftBomb();
            if (wiggle) {
                move(finger + Vec2(3, 2));
                wait(0.3);
            }
            EXPECT_TRUE(isShown("BombLeadFrame"));
            EXPECT_EQ(highlighted(), 2);
            up(finger);
            wait(2);
            EXPECT_EQ(rows(), after);
        }
        EXPECT_EQ(stored("bomb_num"), 0);
        stop();
    }
}

// The frame shows itself half faded where the bomb is lifted, and comes to full strength only as it glides
// after the bomb; lifted again, it starts half faded once more.
TEST_F(Powers, TheBombsFrameFadesInOnlyAsItGlides) {
    startClassic({"###"}, {kind::flat3, kind::flat2, kind::single});
    use(bomb());
    const auto frameOpacity = [this] { return find<BombLeadFrame>()->find("panel/root")->shownOpacity(); };
    for (int lift = 0; lift < 2; ++lift) {
        SCOPED_TRACE(lift);
        liftBomb();
        wait(0.3);
        EXPECT_EQ(frameOpacity(), 120) << "where it appears";
        move(fingerFor(3, 3));
        wait(0.1);
        EXPECT_GT(frameOpacity(), 120) << "half way";
        EXPECT_LT(frameOpacity(), 255) << "half way";
        wait(0.2);
        EXPECT_EQ(frameOpacity(), 255) << "arrived";
        aim(8, 8);
        up(fingerFor(8, 8));
        wait(0.5);
    }
}

TEST_F(Powers, NoTargetStaysOnTheBoardAfterAHastyRelease) {
    startGame();
    use(bomb());
    const Vec2 home = find<BombPower>()->worldPosition();
    down(home);
    up(home);
    wait(0.5);
    EXPECT_FALSE(isShown("BombLeadFrame")) << "a tap";

    liftBomb();
    move(fingerFor(3, 3));
    move(fingerFor(5, 5));
    up(fingerFor(5, 5));
    wait(0.5);
    EXPECT_FALSE(isShown("BombLeadFrame")) << "a flick";
    EXPECT_EQ(countOf(bomb()), "/1");
}

TEST_F(Powers, LeavingInTheMiddleOfAnExplosionLeavesTheButtonsAlive) {
    startGame();
    use(bomb());
    liftBomb();
    aim(3, 3);
    up(fingerFor(3, 3));
    openScreen(eSceneType::Game);
    wait(1.5);
    EXPECT_EQ(mixer().loopsPlaying(), 0);
    use(rotate());
    EXPECT_TRUE(rotate()->getIsPowerUsing());
}

TEST_F(Powers, ACountBelowZeroIsNoneAndWhatIsBoughtStartsFromNone) {
    put("rotate_num", -100);
    put("refresh_num", -5);
    put("bomb_num", INT_MIN);
    put("userCoin", 260);
    startGame();
    for (const BasicPowerBtn* button : {rotate(), refresh(), bomb()})
        EXPECT_EQ(countOf(button), "/0");

    for (const BasicPowerBtn* button : {rotate(), bomb()}) {
        use(button);
        EXPECT_FALSE(button->getIsPowerUsing());
        tap("lan_btn_close.png");
        waitUntilGone("RewardAdsDialog", 1);
    }
    const Kinds tray = kinds();
    use(refresh());
    payOffer();
    waitUntilGone("RewardAdsDialog");
    wait(2);
    EXPECT_EQ(kinds(), tray);
    EXPECT_EQ(countOf(refresh()), "/1");
    EXPECT_EQ(stored("refresh_num"), 1);
    EXPECT_EQ(stored("rotate_num"), -100) << "nothing was written";
}

TEST_F(Powers, AVideoEarnsARotationOnlyWhenWatchedToItsEnd) {
    put("rotate_num", 0);
    startGame();
    answer("getRewardedAdErrCode", 2);
    use(rotate());
    payOffer();
    payOffer();
    EXPECT_EQ(events(), Texts{"item_spin_watch_connectless"});
    wait(3);

    answer("isRewardedAdLoaded", true);
    forget();
    payOffer();
    report("onRewardedAdCanceled");
    waitUntilGone("RewardAdsDialog");
    EXPECT_EQ(events(), (Texts{"item_spin_watch_yes", "item_spin_watch_fail"}));

    use(rotate());
    payOffer();
    report("onRewardedAdCompleteed");
    wait(1.5);
    EXPECT_EQ(countOf(rotate()), "/1");
    EXPECT_EQ(stored("today_rotate_get_count"), 1);
    EXPECT_EQ(countEvents("item_spin_get"), 1);

    tapPlus(rotate());
    payOffer();
    back();
    report("onRewardedAdCompleteed");
    wait(1.5);
    EXPECT_EQ(stored("rotate_num"), 1) << "the dialog had gone";

    tapPlus(rotate());
    payOffer();
    report("onRewardedAdCompleteed");
    frames();
    back();
    wait(1.5);
    EXPECT_EQ(countOf(rotate()), "/2") << "the video had ended first";
}

// A power is stored in the frame that pays for it, and shown only when its dialog is done with the price: the
// light and its sound as the dialog closes, or is left, and the new count once the light has gone.
TEST_F(Powers, APowerIsShownAsItsDialogClosesThoughItIsStoredWhenPaid) {
    put("rotate_num", 0);
    put("userCoin", 150);
    answer("isRewardedAdLoaded", true);
    startGame();
    struct Case {
        const char* name;
        BasicPowerBtn* button;
        const char* key;
        bool byVideo;
        bool leftByBackKey;
        // For coins alone, the power handed over as they are taken.
        int plainPrice = 0;
    };
    const Case cases[] = {{"a rotation for a video", rotate(), "rotate_num", true, false},
                          {"a rotation for a video, its dialog left", rotate(), "rotate_num", true, true},
                          {"a refresh for coins", refresh(), "refresh_num", false, false},
                          {"a rotation for a plain price", rotate(), "rotate_num", false, false, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int owned = stored(c.key);
        const std::string shown = countOf(c.button);
        if (c.plainPrice > 0) {
            c.button->setGainType(gainType::Coins);
            c.button->setGoodId(c.plainPrice);
        }
        tapPlus(c.button);
        forget();
        if (c.byVideo) {
            payOffer();
            report("onRewardedAdCompleteed");
        } else {
            tap("img/common/btn_play.png");
        }
        frames();
        EXPECT_GT(stored(c.key), owned) << "not stored in the frame of the payment";
        if (c.leftByBackKey)
            back();
        int framesShown = 0;
        for (; isShown("RewardAdsDialog") && framesShown < 300; ++framesShown) {
            ASSERT_EQ(countSounds("prop_light.mp3"), 0) << "the light came under the dialog";
            ASSERT_EQ(countOf(c.button), shown);
            frames();
        }
        EXPECT_EQ(countSounds("prop_light.mp3"), 1);
        EXPECT_EQ(countOf(c.button), shown) << "counted before the light";
        if (c.byVideo && !c.leftByBackKey) {
            EXPECT_NEAR(framesShown, 30, 2) << "the dialog closes half a second after the report";
        }
        wait(2);
        EXPECT_EQ(countOf(c.button), format("/%d", stored(c.key)));
    }
}

// A power that the shop gives for a video is stored at the report, and the game's button counts it with the
// shop's answer half a second later.
TEST_F(Powers, APowerFromTheShopsVideoIsCountedWithItsAnswer) {
    put("bomb_num", 1);
    answer("isRewardedAdLoaded", true);
    startGame();
    tapPlus(rotate());
    // The tap opens the shop in place of the dialog, which takes the other sprites with it.
    const auto sprites = findAll<MySprite>();
    const auto entry = std::ranges::find(sprites, kShopEntryTag, &MySprite::tag);
    ASSERT_NE(entry, sprites.end());
    tap((*entry)->worldPosition());
    wait(1.5);
    tap(find("card_10001")->find("btn_buy"));
    report("onRewardedAdCompleteed");
    frames();
    EXPECT_EQ(stored("bomb_num"), 2);
    wait(0.4);
    EXPECT_EQ(countOf(bomb()), "/1");
    wait(0.2);
    EXPECT_EQ(countOf(bomb()), "/2");
}

TEST_F(Powers, CoinsBuyThePackagedOffersAlsoWhenTheDialogIsLeftWhileTheyAreCounted) {
    put("userCoin", 260);
    startGame();
    tapPlus(refresh());
    payOffer();
    EXPECT_EQ(stored("userCoin"), 160);
    waitUntil([&] { return showsText("160"); });
    wait(1);
    EXPECT_EQ(events(), (Texts{"item_refresh_buy_popup", "item_refresh_get"}));
    EXPECT_EQ(countOf(refresh()), "/4");

    tapPlus(bomb());
    payOffer();
    back();
    wait(1);
    EXPECT_EQ(stored("userCoin"), 10);
    EXPECT_EQ(countOf(bomb()), "/2");
    EXPECT_EQ(stored("today_bomb_get_count"), 1);
    EXPECT_EQ(countEvents("item_bmob_get"), 1);
    EXPECT_EQ(missing(), Texts{});
}

// One coin a hundredth of a second, however many come in a frame: the price of 100 is counted down in a
// second, that of 150 in a second and a half, and the dialog closes a fifth of a second later.
TEST_F(Powers, ThePriceIsCountedDownAHundredCoinsASecond) {
    put("userCoin", 410);
    startGame();
    const auto framesUntil = [this](const std::function<bool()>& done) {
        int count = 0;
        for (; !done() && count < 600; ++count)
            frames();
        return count;
    };
    for (const auto& [button, left] : {std::pair{refresh(), "310"}, std::pair{bomb(), "160"}}) {
        const int price = button == refresh() ? 100 : 150;
        SCOPED_TRACE(price);
        tapPlus(button);
        const Vec2 play = find("img/common/btn_play.png")->worldPosition();
        down(play);
        up(play);
        // A frame for the touch to end and one for the timer to start counting.
        const int counted = framesUntil([&] { return showsText(left); });
        EXPECT_NEAR(counted, price * 60 / 100 + 3, 1);
        EXPECT_NEAR(framesUntil([this] { return !isShown("RewardAdsDialog"); }), 12, 3);
    }
}

// An offer priced in coins alone hands over its power in the frame that takes the coins: a crash while the
// price is counted down finds both, or neither.
TEST_F(Powers, APowerBoughtForCoinsAloneIsSavedWithItsPrice) {
    for (const double crashAfter : {0.0, 0.3, 0.9}) {
        SCOPED_TRACE(format("a crash %g s after the purchase", crashAfter));
        store().clear();
        put("userCoin", 150);
        startGame();
        const int rotations = GameData::getInstance()->getRotateNum();
        RewardAdsDialog* dialog = RewardAdsDialog::create();
        dialog->gain = gainType::Coins;
        dialog->setGoodId(100);
        dialog->rewardCallback = [](Object*) { GameData::getInstance()->addRotateNum(1); };
        dialog->show();
        wait(0.4);
        payOffer();
        wait(crashAfter);
        kill();

        resumeClassic();
        EXPECT_EQ(stored("userCoin"), 50);
        EXPECT_EQ(GameData::getInstance()->getRotateNum(), rotations + 1);
        stop();
    }
}

TEST_F(Powers, AnOfferIsRefusedBeyondItsLimitsAndThePlayersCoins) {
    data.write("db/shop.json", R"({"shop": [
        {"ID": 20002, "expend": 5, "daoju1": 2, "daoju1reward": 1, "dailylimit": 1, "totallimit": 9},
        {"ID": 20003, "expend": 5, "daoju1": 3, "daoju1reward": 1, "dailylimit": 0, "totallimit": 0},
        {"ID": 1, "expend": 11, "dailylimit": -1, "totallimit": -1},
        {"ID": 2, "expend": 1, "dailylimit": -1, "totallimit": 3}]})");
    put("userCoin", 15);
    startGame();
    tapPlus(refresh());
    payOffer();
    waitUntilGone("RewardAdsDialog");
    EXPECT_EQ(stored("totallimit_20002"), 8);

    const std::tuple<gainType, int, const char*> refusals[] = {
        {gainType::ShopEntry, 20002, "iap_today_limit"},
        {gainType::ShopEntry, 20003, "iap_total_limit"},
        {gainType::ShopEntry, 1, "iap_coin_not_enough"},
        {gainType::Coins, 11, "iap_coin_not_enough"},
        {gainType::ShopEntry, 2, "iap_fail"}};
    for (const auto& [gain, good, textKey] : refusals) {
        forget();
        RewardAdsDialog* dialog = RewardAdsDialog::create();
        dialog->gain = gain;
        dialog->setGoodId(good);
        dialog->show();
        wait(0.4);
        payOffer();
        EXPECT_EQ(toasts(), Texts{getLocalString(textKey)});
        tap("lan_btn_close.png");
        waitUntilGone("RewardAdsDialog", 1);
    }
    EXPECT_EQ(stored("userCoin"), 10);
    EXPECT_FALSE(get("totallimit_2"));
}

} // namespace
