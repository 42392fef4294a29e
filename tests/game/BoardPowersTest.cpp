// The board's and the tray's side of the powers, set off by the notifications that the buttons post.
#include "BoardTest.h"

#include "activity/ActivityGameData.h"
#include "app/Notifications.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/NotificationCenter.h"
#include "game/pieces/Grid.h"

using namespace engine;

namespace {

// Gives the player five turns before a game starts, so a stock of 4 afterwards means that exactly
// one was paid for.
struct BoardPowers : BoardTest {
    BoardPowers() { put("rotate_num", 5); }

    static void post(const char* name) { notifications().post(name); }
    // Two flags can hold the input, and either one is enough.
    static bool isInputLocked() {
        return !GameData::getInstance()->getCanOprate() || GameData::getInstance()->getPowerOprateState();
    }

    void turn(int slot) {
        tap(piece(slot).worldPosition());
        wait(0.3);
    }

    // The bomb is dragged from the middle slot and hangs 250 above the finger, so the finger goes
    // 250 below the cell. The long wait at the end covers the blast and the return of the tray.
    void dropBomb(int row, int col) {
        post(notice::powerBombUsing);
        wait(0.5);
        const Vec2 target = pointOfCell(row, col) - Vec2(0, 250);
        down(piece(1).worldPosition());
        wait(0.1);
        move(target);
        wait(0.5);
        up(target);
        wait(3);
    }
};

TEST_F(BoardPowers, ATurnIsPaidForOnceAlsoAcrossARestart) {
    // Once turned, the piece stands three high on the second column: two cells above the row and
    // one that extends "#" to "##". That this still works after the restart shows that the turn
    // was saved along with its payment.
    startClassic({"#"}, {kind::flat3, kind::single, kind::none});
    post(notice::startRotateCell);
    turn(0);
    EXPECT_EQ(kinds()[0], kind::upright3);
    post(notice::stopRotateCell);
    EXPECT_EQ(store().getInt("rotate_num"), 4);

    stop();
    resumeClassic();
    play(0, 0, 1);
    EXPECT_EQ(rows(), (Rows{".#", ".#", "##"}));
    EXPECT_EQ(store().getInt("rotate_num"), 4);
}

TEST_F(BoardPowers, AChallengeSavesAPieceAsItWasTurned) {
    startChallenge({"#"}, {kind::flat3, kind::single, kind::none});
    post(notice::startRotateCell);
    turn(0);
    post(notice::stopRotateCell);
    EXPECT_EQ(DailyChallengeMgr::getInstance()->getGameChallengeInfo(kDay)->tray[0], kind::upright3);
}

TEST_F(BoardPowers, AnEventLevelIsSavedAsSoonAsAPowerHasChangedItsTray) {
    // Reads the tray back from the disk and not from the game. The frames give the save time to be
    // written, and a file that does not parse comes back as an empty list, which matches none of
    // the expected trays.
    const auto savedKinds = [this] {
        frames();
        const std::string file = data.read("EventSave.data");
        const auto save = ActivitySave::parse(Bytes(file.begin(), file.end()));
        return save ? Kinds(save->trayKinds.begin(), save->trayKinds.end()) : Kinds{};
    };
    // The first three kinds of the sequence fill the tray and the next three are what the refresh
    // has to deal.
    startEventLevel(scoreLevel(5000), {"#"},
                    {kind::flat3, kind::single, kind::single, kind::square2, kind::flat2, kind::corner});
    post(notice::startRotateCell);
    turn(0);
    post(notice::stopRotateCell);
    EXPECT_EQ(savedKinds(), (Kinds{kind::upright3, kind::single, kind::single}));

    post(notice::refreshCells);
    wait(1);
    EXPECT_EQ(savedKinds(), (Kinds{kind::square2, kind::flat2, kind::corner}));
}

TEST_F(BoardPowers, StoppingTheRotatePowerAsTheLastPieceLandsDoesNotEndTheGame) {
    startClassic({"#"}, {kind::single, kind::none, kind::none});
    post(notice::startRotateCell);
    down(piece(0).worldPosition());
    // While the rotate power is on, a short tap turns a piece and a long press lifts it, so the
    // wait has to outlast the tap.
    wait(0.7);
    const Vec2 target = pointOfCell(5, 5) - TouchBoard::liftOffset(piece(0));
    move(target);
    up(target);
    ASSERT_EQ(kinds(), Kinds(3, kind::none));

    // Posted without a wait after the drop, while the tray is still empty. An empty tray has no
    // piece that fits, and that must not be taken for a lost game.
    post(notice::stopRotateCell);
    wait(0.5);
    EXPECT_EQ(player.state(), bot::State::Playing);
}

TEST_F(BoardPowers, TheRotatePowerPutsOffTheEndUntilItStops) {
    // Only the single has room on this board. Once it is down the two squares are stuck, and the
    // game is lost as soon as turning is over.
    startEventLevel(scoreLevel(5000), chequered(), {kind::single, kind::square2, kind::square2});
    post(notice::startRotateCell);
    down(piece(0).worldPosition());
    wait(0.7);
    const Vec2 target = pointOfCell(0, 1) - TouchBoard::liftOffset(piece(0));
    move(target);
    up(target);
    wait(0.2);
    ASSERT_EQ(kinds()[0], kind::none) << "a long press lifts";
    EXPECT_EQ(player.state(), bot::State::Playing);

    post(notice::stopRotateCell);
    EXPECT_EQ(player.state(), bot::State::Lost);
    frames();
    EXPECT_FALSE(data.has("EventSave.data")) << "a lost level is not resumed";
}

TEST_F(BoardPowers, ARefreshDealsPiecesThatFitAndHoldsTheInputLockMeanwhile) {
    data.write(
        "db/types.json",
        R"({"id_groups": [[18]], "levels": [{"max": -1, "group_weights": [1]}], "refresh_cell": [0]})");
    startClassic(chequered(), {kind::single, kind::square2, kind::none});
    post(notice::refreshCells);
    wait(0.7);
    EXPECT_TRUE(isInputLocked());
    wait(0.3);
    EXPECT_FALSE(isInputLocked());
    // The square that had no room is gone, and the slot that was empty has been filled too.
    EXPECT_EQ(kinds(), Kinds(3, kind::single));
    EXPECT_EQ(data.read(savefile::classicGame)[112], kind::single);
}

TEST_F(BoardPowers, ADealThatIsStillFlyingInDoesNotOpenTheLockOfARefresh) {
    startClassic({"#"}, {kind::single, kind::none, kind::none});
    // Playing the last piece starts a new deal, and the refresh comes while that is still flying
    // in. The end of the first flight must leave the lock to the refresh.
    play(0, 5, 5);
    post(notice::refreshCells);
    wait(0.5);
    EXPECT_TRUE(isInputLocked()) << "a second tap would pay for refreshing an empty tray";
    wait(0.5);
    EXPECT_FALSE(isInputLocked());
}

TEST_F(BoardPowers, TheInputLockOutlivesNeitherTheGameNorTheScreen) {
    startClassic({"#"}, {kind::single, kind::single, kind::none});
    post(notice::refreshCells);
    // A replay in the middle of a refresh has to release the lock, since the flight that would
    // have done so is cut short. Leaving the screen below is the same case.
    post(notice::replay);
    EXPECT_FALSE(isInputLocked());

    wait(1.5);
    post(notice::refreshCells);
    openScreen(eSceneType::Home);
    EXPECT_FALSE(isInputLocked());
}

TEST_F(BoardPowers, ABombClearsFiveByFiveAndOnlyChipsIce) {
    // Around row 0, column 1 the five by five square covers rows 0 to 2 and columns 0 to 3, twelve
    // cells on the board. Eleven are emptied and the ice goes from 2 to 1; at ten points a cell
    // hit, that makes 120.
    startChallenge({"######", "######", "######", "#2####"}, {kind::none, kind::single, kind::flat2});
    dropBomb(0, 1);
    EXPECT_EQ(rows(), (Rows{"######", "....##", "....##", ".1..##"}));
    EXPECT_EQ(score(), 120);
    EXPECT_FALSE(isInputLocked());
    // The tray is as before the bomb: the empty slot stays hidden and the piece in the middle is
    // back.
    EXPECT_FALSE(piece(0).isVisible());
    EXPECT_TRUE(piece(1).isVisible());
}

TEST_F(BoardPowers, ABombInAScoreLevelCountsItsOwnPoints) {
    startEventLevel(scoreLevel(5000), {"###"}, {kind::square2, kind::single, kind::single});
    play(0, 8, 8);
    dropBomb(1, 1);
    // The square scores 40 for its four blocks. It lies in the far corner, outside the blast,
    // which hits the three blocks of the bottom row for 30.
    EXPECT_EQ(ActivityGameData::getInstance()->getTargetCache(ActivityGameData::kScoreCode), 40 + 30);
}

TEST_F(BoardPowers, AReviveTakesFortyFiveBlocksAndNoStar) {
    Rows stars = chequered();
    for (std::string& row : stars)
        std::ranges::replace(row, '#', '*');
    startClassic(stars, {kind::single, kind::none, kind::none});
    board().onGameOverNotified();
    wait(1);
    board().onGameReviveNotified();
    board().showRevive();
    wait(3);

    const std::vector<Node*> left = findAll("img/game/block/block_star.png");
    // The chequered board has 50 blocks, and 45 of them go. The five left are back at full
    // brightness, and the stars that went are not credited to the player.
    EXPECT_EQ(left.size(), 5u);
    for (const Node* star : left)
        EXPECT_EQ(star->shownOpacity(), 255);
    EXPECT_EQ(store().getInt("star_num"), 0);
}

} // namespace
