/*
 * Plays single levels by touch in the running game and checks the board, the tray, hints, sounds
 * and ads. Most tests draw a small level as text, open it through openDrawn(), then drop pieces
 * with the bot's place(), or with down, move and up where the timing matters. A grid place names a
 * piece's lower left cell, with columns counted from the left and rows from the top, while points
 * on the board count upwards. openDrawn() ends with forget(), so the counted calls and sounds are
 * those of the test itself.
 */
#include "LevelTest.h"
#include "app/SceneManager.h"
#include "engine/storage/Files.h"
#include "jigsaw/JigsawGameBoard.h"
#include "jigsaw/JigsawGameData.h"

using namespace engine;

namespace {

using JigsawPlay = LevelTest;

const std::vector<std::string> kLongTray{"111222", "333444", "555666", "777888"};

TEST_F(JigsawPlay, PackagedLevelsAreSolvedByTouches) {
    for (const int level : {4, 7, 99, 199, 200}) {
        player.open(level);
        player.solve();
        EXPECT_TRUE(player.isSolved()) << level;
    }
    EXPECT_EQ(JigsawGameData::getInstance()->getMaxLevel(), 200);
    EXPECT_EQ(missing(), Texts{});
}

// Piece 1 is two cells wide. At {1, 0} it would cover the fixed cell, at {1, 1} the missing one,
// at {3, 0} it sticks out on the right and at {0, -1} above, so it goes back four times with a
// sound each.
TEST_F(JigsawPlay, APieceLandsOnlyWhereEverySquareHasACell) {
    openDrawn({"11#2", "33.2"});
    EXPECT_EQ(player.board()->size(), Size(686, 346));
    const Vec2 inTray = player.piece(1)->worldPosition();
    for (const GridPos place : {GridPos{1, 0}, {1, 1}, {3, 0}, {0, -1}}) {
        player.place(1, place);
        EXPECT_EQ(onBoard(), Ids{});
        EXPECT_EQ(player.piece(1)->worldPosition(), inTray);
    }
    EXPECT_EQ(countSounds("piece_back.mp3"), 4);

    player.pickUp(1);
    move(player.aim(1, {0, 1}));
    // Row 1 is the lower one, so the ghost sits at the board's bottom left. Cells are 170 points
    // apart and a piece is 2 smaller than its cells: 2 * 170 - 2 = 338 by 168.
    EXPECT_EQ(find("ghost")->position(), Vec2(2, 2));
    up(player.aim(1, {0, 1}));
    EXPECT_FALSE(isShown("ghost"));
    EXPECT_EQ(player.piece(1)->box(), Rect(2, 2, 338, 168));
    wait(0.6);

    // Pieces 1 and 3 have changed places, which is allowed since this level is no picture.
    player.place(3, {0, 0});
    player.place(2);
    EXPECT_TRUE(player.isSolved()) << "any filling solves a block puzzle";
}

TEST_F(JigsawPlay, PiecesInTheWayOrDraggedOffTheBoardReturnToTheirPlacesInTheTray) {
    openDrawn({"1233", "1244", "#..."});
    const Vec2 inTray = player.piece(1)->worldPosition();
    player.place(1);
    player.place(2);
    // Lifting a piece and dropping it where it was must not make it collide with itself.
    player.place(2);
    EXPECT_EQ(onBoard(), (Ids{1, 2}));
    // Covers the top cells of both 1 and 2, so one drop sends two pieces back.
    player.place(3, {0, 0});
    EXPECT_EQ(onBoard(), Ids{3});

    const Vec2 onCells = player.piece(3)->position();
    // Row 2 begins with a fixed cell, so the piece returns to the cells it came from. Row 3 lies
    // below the board, and a drop there sends it to the tray.
    player.place(3, {0, 2});
    EXPECT_EQ(player.piece(3)->position(), onCells) << "dropped over the board, but on no place";
    player.place(3, {0, 3});
    EXPECT_EQ(onBoard(), Ids{});
    EXPECT_NEAR(lengthOf(player.piece(1)->worldPosition() - inTray), 0, 0.01);
}

TEST_F(JigsawPlay, ADropBeforeTheLiftHasEndedStillLandsSquarely) {
    openDrawn({"1122", "3344", "5566"});
    // The point where the piece itself belongs, kLift above the finger that aims it. The finger is
    // let go only 60 points below it, because the piece has not yet risen to its full height.
    const Vec2 target = player.aim(1, {0, 1}) + Vec2{0, JigsawCell::kLift};
    const Vec2 grip = player.piece(1)->worldPosition();
    down(grip);
    move(grip + Vec2{0, 5});
    move(target - Vec2{0, 60});
    up(target - Vec2{0, 60});
    wait(0.6);
    ASSERT_EQ(onBoard(), Ids{1});
    // Does not say which cell was taken, only that the piece sits exactly on it, 2 points in from
    // the cell's corner.
    EXPECT_EQ(player.piece(1)->box().origin(),
              player.board()->getCellNodePos(player.piece(1)->getPlacePos()) + 2.0f);
}

// Four pieces fit the tray and are centred in it; a fifth that comes back leaves the row where it stood,
// for the player to scroll, rather than pushing it to the left edge.
TEST_F(JigsawPlay, ARowThatOutgrowsTheTrayStaysWhereItStood) {
    openDrawn({"1122", "3344", "5566"});
    // The left edge of the leftmost piece still in the tray; placed pieces are passed over.
    const auto rowStart = [this] {
        float left = 1e9f;
        for (const JigsawCell* cell : player.pieces())
            if (!cell->getIsPlace())
                left = std::min(left, cell->worldBox().x);
        return left;
    };
    EXPECT_NEAR(rowStart(), 50, 0.01) << "six pieces are too many";
    player.place(1);
    player.place(2);
    wait(0.6);
    const float centred = rowStart();
    EXPECT_GT(centred, 100);

    // The board has three rows, so row 3 is off it and piece 2 becomes the fifth in the tray.
    player.place(2, {0, 3});
    wait(0.6);
    EXPECT_EQ(onBoard(), Ids{1});
    EXPECT_NEAR(rowStart(), centred, 0.01);

    // The scroll bar's thumb stays in its track, also while the row is pulled beyond either end.
    const Node* thumb = find("touch_board")->find("progress/bar");
    const auto expectThumbInTrack = [thumb](const char* where) {
        const Rect box = thumb->worldBox();
        const Rect track = thumb->parent()->worldBox();
        EXPECT_GE(box.x, track.x - 0.01) << where;
        EXPECT_LE(box.right(), track.right() + 0.01) << where;
    };
    expectThumbInTrack("where the row stood");
    Vec2 finger = player.piece(3)->worldPosition();
    down(finger);
    // The steps add up: 30 points past the start, back to where the finger began, then 600 towards
    // the end. The thumb is checked after each of them, not just at rest.
    for (const float step : {10.0f, 10.0f, 10.0f, -30.0f, -200.0f, -200.0f, -200.0f}) {
        move(finger += Vec2{step, 0});
        expectThumbInTrack(step > 0 ? "pulled beyond the start" : "pulled towards the end");
    }
    up(finger);
    wait(1.1);
    expectThumbInTrack("sprung back");
}

TEST_F(JigsawPlay, ASidewaysDragScrollsTheTrayAndAnUpwardOneLifts) {
    openDrawn(kLongTray);
    const JigsawCell* first = player.piece(1);
    const JigsawCell* last = player.piece(8);
    const Vec2 grip = player.piece(3)->worldPosition();
    const float start = first->worldPosition().x;

    down(grip);
    // Further sideways than up, so the touch scrolls although it began on a piece. That no
    // piece_back.mp3 is heard later confirms that nothing was lifted.
    move(grip + Vec2{-30, 10});
    EXPECT_NEAR(first->worldPosition().x, start - 30, 0.01);
    // The fling depends on time as well as distance, 30 points in 0.1 s being 300 points a second,
    // and these frames are part of that time.
    frames(5);
    up(grip + Vec2{-30, 10});
    wait(1.1);
    EXPECT_NEAR(first->worldPosition().x, start - 330, 4) << "30 points in 0.1 s fling it 300 further";
    EXPECT_EQ(countSounds("piece_back.mp3"), 0);

    const Node* bar = find("touch_board")->find("progress/bar");
    drag(bar->worldPosition(), bar->worldPosition() + Vec2{400, 0});
    EXPECT_NEAR(last->worldBox().right(), 670, 0.01);
    drag({400, grip.y}, {100, grip.y}, 0.05);
    wait(0.6);
    EXPECT_NEAR(last->worldBox().right(), 670, 0.01) << "it springs back from beyond its end";

    const Vec2 finger = last->worldPosition();
    down(finger);
    // Further up than sideways, so the piece is lifted. It then hangs 200 points above the finger,
    // which with the 10 moved makes 210.
    move(finger + Vec2{2, 10});
    wait(0.1);
    EXPECT_NEAR(lengthOf(last->worldPosition() - (finger + Vec2{2, 210})), 0, 0.01);
}

TEST_F(JigsawPlay, APictureEndsOnlyWhenItIsRightAndThenShowsAnAd) {
    answer("isInterstitialAdLoaded", true);
    openDrawn({"12", "12"}, true);
    // The two halves have the same shape and swap places here: every cell is filled, but the
    // picture is wrong.
    player.place(1, {1, 1});
    player.place(2, {0, 1});
    EXPECT_EQ(onBoard(), (Ids{1, 2}));
    EXPECT_FALSE(player.isSolved());

    player.solve();
    EXPECT_TRUE(player.isSolved());
    EXPECT_EQ(countSounds("light_sweep.mp3"), 1);
    wait(1);
    EXPECT_EQ(countCalls("showInterstitialAd"), 1);
    // The board stays up behind the ad, and only the report that the ad was closed takes the
    // screen away.
    EXPECT_TRUE(isShown("touch_board"));
    report("onInterstitialCloseed");
    waitUntilGone("touch_board", 1);
}

TEST_F(JigsawPlay, APictureIsDrawnInItsFrameAndItsPiecesFillIt) {
    Bitmap mask{660, 660};
    // Appends the same value for all four channels, so the first 100 columns are 0 and the rest
    // 255. The samples at 91 and 96 fall in the first part, the one at 240 in the second.
    for (int i = 0; i < 660 * 660; ++i)
        mask.pixels.insert(mask.pixels.end(), 4, i % 660 >= 100 ? 255 : 0);
    files().write("mask/jigsaw_pic_1.png", mask.encodePng());
    openDrawn({"1123", "1123", "4456", "4456"}, true);
    player.place(1);

    const Screenshot shot = screenshot();
    // Turns a picture pixel, counted from the top left, into its centre in board points, which
    // count from the bottom: pixel (0, 0) is at (0.5, 659.5).
    const auto at = [&](int x, int y) { return player.board()->toWorld({x + 0.5f, 659.5f - y}); };
    EXPECT_TRUE(shot.shows(at(91, 400), {218, 167, 109}));
    EXPECT_TRUE(shot.shows(at(96, 400), {71, 16, 16}));
    // Cells are 165 wide, so piece 1 ends at 330 and this sample is 2 points inside its right
    // edge.
    EXPECT_TRUE(shot.shows(at(328, 100), {67, 5, 2})) << "the piece's outline";
    const Bitmap front = *Bitmap::load("img/jigsaw_front.png");
    // Rows of 660 pixels with four bytes each, so this is column 240 of row 60, which piece 1
    // covers.
    const std::uint8_t* pixel = &front.pixels[4 * (240 + 60 * 660)];
    EXPECT_TRUE(shot.shows(at(240, 60), {pixel[0], pixel[1], pixel[2]}, 16));
}

TEST_F(JigsawPlay, HintsCostItemsThenCoinsAndThenOfferTheCoinGift) {
    put("jigsaw_tips_item", 1);
    put("userCoin", 99);
    openDrawn(kLongTray);
    EXPECT_FALSE(isShown("coin"));
    hint();
    EXPECT_EQ(stored("jigsaw_tips_item"), 0);
    EXPECT_EQ(stored("userCoin"), 99);
    EXPECT_TRUE(isShown("coin"));
    // The only item is spent, so this one costs 50 coins and leaves 49. That is a coin short of
    // the next hint, which must place nothing.
    hint();
    EXPECT_EQ(stored("userCoin"), 49);
    EXPECT_EQ(find("gold")->find("text")->shownText(), "49");
    EXPECT_EQ(onBoard(), (Ids{1, 2}));

    EXPECT_THROW(player.pickUp(1), drive::Refusal) << "a hinted piece is locked";
    // Lets go of the touch that pickUp() began before it refused.
    up({});
    // Would cover cells of both hinted pieces. They cannot be pushed out, so piece 3 stays off the
    // board.
    player.place(3, {1, 0});
    hint();
    EXPECT_EQ(onBoard(), (Ids{1, 2}));
    EXPECT_TRUE(isShown("WatchAdmobLayer"));
}

// With -5 stored the button shows the price and no count, and the first hint takes 50 of the 99
// coins. The stored count must stay as it is, neither used up nor set to 0.
TEST_F(JigsawPlay, AHintCountBelowZeroIsNone) {
    put("jigsaw_tips_item", -5);
    put("userCoin", 99);
    openDrawn(kLongTray);
    EXPECT_EQ(hintButtonTexts(), Texts{"50"});
    hint();
    EXPECT_EQ(stored("userCoin"), 49) << "the hint is paid for";
    EXPECT_EQ(onBoard(), Ids{1});
    hint();
    EXPECT_TRUE(isShown("WatchAdmobLayer"));
    EXPECT_EQ(onBoard(), Ids{1});
    EXPECT_EQ(stored("jigsaw_tips_item"), -5) << "nothing was written";
}

TEST_F(JigsawPlay, AHintTakesAFreeHomeOfItsOwnShapeAndClearsIt) {
    put("jigsaw_tips_item", 9);
    // Standing and lying dominoes have the same shape bits.
    openDrawn({"113", "223", "445"});
    // Piece 2 takes the home of piece 1, and piece 5 lies in the home of piece 2. The hint gives
    // piece 1 the home of piece 2, which has the same shape, and sends piece 5 back to the tray.
    player.place(2, {0, 0});
    player.place(3);
    player.place(5, {0, 1});
    hint();
    EXPECT_EQ(player.piece(1)->getPlacePos(), (GridPos{0, 1}));
    EXPECT_EQ(onBoard(), (Ids{1, 2, 3}));

    player.place(3, {0, 4});
    player.place(2, {1, 2});
    // Four hints for the four pieces that have not had one yet, two of which were moved out of the
    // way or off the board above.
    for (int i = 0; i < 4; ++i)
        hint();
    EXPECT_TRUE(player.isSolved());
}

TEST_F(JigsawPlay, RetryAndTheBackKeyInTheMiddleOfAMoveLeaveALevelThatCanBeFinished) {
    put("jigsaw_tips_item", 9);
    openDrawn({"112", "332", "444"});
    const auto retry = [this] {
        tap("resume");
        wait(0.8);
    };
    hint();
    player.place(2);
    // Empties the whole board, the hinted piece included.
    retry();
    EXPECT_EQ(onBoard(), Ids{});

    player.pickUp(2);
    move(player.aim(2, {2, 1}));
    // A second finger on the retry button while the first still holds a piece; it must not start
    // the level again.
    down(find("resume")->worldPosition(), 1);
    up(find("resume")->worldPosition(), 1);
    back();
    // The quit layer came up during the drag. Letting go over the piece's own home must then place
    // nothing and leave no ghost behind.
    up(player.aim(2, {2, 1}));
    EXPECT_TRUE(isShown("QuitLayer"));
    EXPECT_FALSE(isShown("ghost"));
    back();
    wait(0.5);
    EXPECT_EQ(onBoard(), Ids{});

    tap("tips");
    // Pressed while the hinted piece is still on its way. The hint must land all the same, so the
    // board holds piece 1 at the end.
    tap("resume");
    back();
    wait(1);
    back();
    wait(0.5);
    EXPECT_EQ(onBoard(), Ids{1});
    // The one click is that of retry() above; neither the second finger nor the tap during the
    // hint may count.
    EXPECT_EQ(countEvents("jigsawScene_retryBtn_click"), 1);
    player.solve();
    EXPECT_TRUE(player.isSolved());
}

TEST_F(JigsawPlay, TheChapterShowsTheLevelsReachedAndMakesRoomForANotch) {
    setScreenSize(720, 1600);
    put("JigsawRecordLevel", 7);
    player.open(6);
    const Node* progress = find("top")->find("progress");
    EXPECT_EQ(progress->find("bar")->width(), 164);
    // The particle sits at half the bar's width, 164 / 2.
    EXPECT_EQ(progress->find("particle")->x(), 82);
    EXPECT_TRUE(showsText("7"));
    EXPECT_FALSE(showsText("8"));
    EXPECT_LT(find("back")->worldBox().top(), 1600 - 55);
}

TEST_F(JigsawPlay, WithoutLevelsTheScreenLeadsBackToTheMap) {
    // A table with a header and no records, so the game screen finds nothing to play and must hand
    // over to the map by itself.
    data.write(kLevelFile, levelTable({}));
    startAtHome();
    SceneManager::getInstance()->replaceScene(eSceneType::JigsawGame, false);
    frames(2);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), eSceneType::JigsawMap);
}

} // namespace
