/*
 * Drives pieces over the board by touch and checks what a move changes: squares, score, sounds,
 * previews and the save. Boards are drawn as text with row 0 last, and a move names the tray slot,
 * the row and the column. Some tests play a move in one call, while others hold, move and release
 * the finger themselves to look at the state in between. Waits let animations finish before the
 * pictures on the screen are counted.
 */
#include "BoardTest.h"

#include "app/Notifications.h"
#include "bot/Games.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/NotificationCenter.h"
#include "game/GameLayerData.h"
#include "game/pieces/GridPool.h"

using namespace engine;

namespace {

using Move = BoardTest;

// Lit squares are recognised by this picture, so counting it tells how many squares are
// highlighted, and its absence that no highlight was left behind.
constexpr char kLitBlock[] = "img/game/block/block_01_h.png";

TEST_F(Move, TheTutorialTakesOnlyItsOwnMovesAndLeadsIntoAGame) {
    startThroughSplash();
    waitFor("img/game/hand.png");
    EXPECT_EQ(kinds(), (Kinds{kind::none, kind::flat2, kind::none}));
    // The two gaps mark the cells where the flat piece of two belongs.
    EXPECT_EQ(findAll("img/game/block/block_gap.png").size(), 2u);
    EXPECT_FALSE(play(1, 0, 0)) << "it fits, but is not the step's move";
    // A wrong move hides the hand for a moment, and it has to come back within a second so that
    // the player is not left without guidance.
    EXPECT_FALSE(isShown("img/game/hand.png"));
    waitFor("img/game/hand.png", 1);

    player.playTutorial();
    for (const char* event : {"first_guide_start", "first_guide_finish_1", "first_guide_finish_2",
                              "first_guide_finish_3", "game_course_finish"})
        EXPECT_EQ(countEvents(event), 1) << event;
    EXPECT_EQ(rows(), Rows{});
    EXPECT_EQ(score(), 0);
    // The tray is full again, so the tutorial has passed into a real game without the player
    // choosing one.
    EXPECT_EQ(std::ranges::count(kinds(), kind::none), 0);
    wait(2);
    EXPECT_FALSE(isShown("img/game/hand.png"));
    EXPECT_FALSE(isShown("img/game/block/block_gap.png"));
    EXPECT_TRUE(store().getBool(storekey::toturialGuided));
}

TEST_F(Move, CrossingLinesAreLitAndThenClearedTogether) {
    put("shake", true);
    startClassic({"#", "#", "#", "#", "#", "#", "#", "#", "#.#", ".########*"},
                 {kind::single, kind::flat2, kind::none}, 100);
    // Cell (0, 0) is the missing corner of column 0 and of row 0. Each line has 9 squares besides
    // it, which makes the 18 below.
    player.hold({0, 0, 0});
    EXPECT_EQ(findAll(kLitBlock).size(), 18u + 1) << "both lines and the piece";
    ASSERT_TRUE(player.release());

    EXPECT_EQ(rows(), (Rows{"..#", ""}));
    // The square placed gives 10 points. Two lines at once give 300, more than twice the 100 of a
    // single line.
    EXPECT_EQ(score(), 100 + 10 + 300);
    EXPECT_EQ(countCalls("vibrate"), 1);
    EXPECT_EQ(countSounds("good.mp3"), 1);
    EXPECT_TRUE(showsText("/300"));
    wait(3);
    EXPECT_FALSE(isShown(kLitBlock));
    EXPECT_FALSE(isShown("img/game/score/good.png"));
}

TEST_F(Move, ThePointsOfAClearShowBesideThePieceAndWholeOnTheScreen) {
    startClassic({".#########"}, {kind::single, kind::flat2, kind::none});
    play(0, 0, 0);
    wait(0.7);
    const Rect label = find("atlas/score_plus.png")->worldBox();
    // Beside a piece in the first column the label would run off the screen, so its left edge is
    // held about 10 from the border.
    EXPECT_NEAR(label.x, 10, 1);
    EXPECT_NEAR(label.middle().y, pointOfCell(0, 0).y - 50, 1);
}

TEST_F(Move, APieceThatDoesNotFitGoesBackAndOnePushedOverTheEdgeKeepsItsPlace) {
    startClassic({"..#"}, {kind::flat3, kind::single, kind::none});
    const Vec2 home = piece(0).worldPosition();
    // The piece would cover columns 1 to 3, and column 2 is taken.
    EXPECT_FALSE(play(0, 0, 1));
    EXPECT_EQ(countSounds("piece_back.mp3"), 1);
    EXPECT_EQ(piece(0).worldPosition(), home);
    // A returned piece must also shrink to its size in the tray, or it would lie there as large as
    // on the board.
    EXPECT_FLOAT_EQ(piece(0).scale(), 0.45f);

    player.hold({0, 4, 7});
    // With its first square at column 9 the piece would reach column 11. It keeps columns 7 to 9,
    // the last place where it fitted.
    const Vec2 beyond = pointOfCell(4, 9) - TouchBoard::liftOffset(piece(0));
    move(beyond);
    // A cancelled touch drops the piece like a release, so the move is not lost when the system
    // takes the touch away.
    cancel(beyond);
    EXPECT_EQ(rows(), (Rows{".......###", "", "", "", "..#"}));
}

// The line that the first piece completes frees its cell again. The next piece goes there in one movement,
// so that the first cell over which the board sees it is that one.
TEST_F(Move, APieceDraggedStraightOntoTheCellOfTheLastDropIsPlacedThere) {
    startClassic({"####.#####"}, {kind::single, kind::single, kind::square2});
    ASSERT_TRUE(play(0, 0, 4));
    ASSERT_EQ(rows(), Rows{});

    down(piece(1).worldPosition());
    wait(0.2);
    // The piece floats above the finger and is placed by its origin, so both offsets are taken off
    // to bring its first square over the cell.
    const Vec2 finger = pointOfCell(0, 4) - piece(1).origin() - TouchBoard::liftOffset(piece(1));
    move(finger);
    EXPECT_TRUE(std::ranges::any_of(findAll<Cell>(), [](const Cell* shown) {
        return shown->parent() == &board();
    })) << "the preview";
    up(finger);
    wait(0.3);
    EXPECT_FALSE(piece(1).isVisible());
    EXPECT_EQ(rows(), Rows{"....#"});
}

TEST_F(Move, ALiftedPieceCatchesUpWithAQuickFinger) {
    startClassic({"#"}, {kind::square2, kind::none, kind::none});
    down(piece(0).worldPosition());
    move({500, 500});
    wait(0.2);
    // The piece belongs 226 above the finger, so it should be at (500, 726) by now. It may trail a
    // quick finger but not stay behind.
    EXPECT_LT(lengthOf(piece(0).worldPosition() - Vec2(500, 500 + 160 + 66)), 0.1f);
}

TEST_F(Move, ADealAlwaysHasAPieceThatFitsAndTheGameEndsWhenNoneIsLeft) {
    // The table offers a single id, so every draw gives the same piece. It is written before the
    // start, so that it is in place for the deal.
    data.write("db/types.json", R"({"id_groups": [[18]], "levels": [{"max": -1, "group_weights": [1]}]})");
    startClassic(chequered(), {kind::none, kind::single, kind::none});
    play(1, 0, 1);
    // The square of three by three fits nowhere on the chequered board, so one slot gets a single
    // square instead and the game can go on.
    EXPECT_EQ(kinds(), (Kinds{kind::single, kind::square3, kind::square3}));
    EXPECT_FALSE(piece(1).getIsPlaceaAvailable());
    EXPECT_EQ(player.state(), bot::State::Playing);

    // This uses up the only piece that fitted. The two left have no room, so the game is lost
    // although the tray is not empty.
    play(0, 0, 3);
    EXPECT_EQ(player.state(), bot::State::Lost);
    wait(2.2);
    for (const Node* block : findAll("img/game/block/block_01.png"))
        EXPECT_LE(block->opacity(), 100);
}

// The greying of a lost board takes a second and a half, from its first square at once to the last; 99
// squares grey faster than the frames come.
TEST_F(Move, ALostBoardGreysFromItsFirstFrame) {
    Rows rows(9, "##########");
    // The highest row lacks its last square. That leaves 99 squares and room for the single
    // pieces, so the game does not end by itself before the notice below.
    rows.insert(rows.begin(), "#########");
    startClassic(rows, {kind::single, kind::single, kind::single});
    const auto greying = [this] {
        return std::ranges::count_if(findAll("img/game/block/block_01.png"),
                                     [](const Node* block) { return block->opacity() < 255; });
    };
    ASSERT_EQ(greying(), 0);
    notifications().post(notice::over);
    // A fade shows from the second frame of its action.
    frames(2);
    EXPECT_EQ(greying(), 1);
    wait(0.75);
    // Half of the 1.5 seconds has passed, so about half of the 99 squares have followed the first
    // one.
    EXPECT_NEAR(greying(), 1 + 99 / 2, 2);
    wait(0.8);
    EXPECT_EQ(greying(), 99);
}

TEST_F(Move, AfterHalfAMinuteThePieceThatCompletesALineJumps) {
    startClassic({"#######"}, {kind::single, kind::flat3, kind::none});
    const Vec2 home = piece(1).position();
    wait(27);
    EXPECT_FALSE(isShown(kLitBlock));
    waitUntil([&] { return piece(1).y() > home.y + 20; }, 3);
    // The piece completes the row on columns 7 to 9, so the middle of its ghost lies on column 8.
    // The single square could not complete it.
    EXPECT_LT(lengthOf(findAll<Cell>().front()->worldPosition() - pointOfCell(0, 8)), 0.1f) << "its ghost";

    // A touch on an empty part of the board is enough to end the hint, and it also starts the
    // waiting time again.
    tap(pointOfCell(9, 0));
    EXPECT_EQ(piece(1).position(), home);
    wait(10);
    EXPECT_FALSE(isShown(kLitBlock));
}

TEST_F(Move, IceLosesALayerForEachClearAndIsHeardOnce) {
    startChallenge({"21#1####"}, {kind::flat2, kind::single, kind::single});
    play(0, 0, 8);
    // The 2 becomes a 1, each 1 becomes a bare square, and squares without ice go. Bare squares
    // stay until another clear.
    EXPECT_EQ(rows(), Rows{"1#.#"});
    EXPECT_EQ(countSounds("break_ice.mp3"), 1);
    const ChallengeInfo* saved = DailyChallengeMgr::getInstance()->getGameChallengeInfo(kDay);
    // The save holds one more than the layers of ice: 2 for one layer, 1 for a bare square and 0
    // for an empty cell.
    EXPECT_EQ(Kinds(saved->board.begin(), saved->board.begin() + 5), (Kinds{2, 1, 0, 1, 0}));
    EXPECT_EQ(saved->tray, (Kinds{kind::none, kind::single, kind::single}));
    EXPECT_EQ(saved->score, 120);

    wait(2);
    EXPECT_EQ(findAll("img/game/block/block_71_1.png").size(), 1u);
    EXPECT_FALSE(isShown(kLitBlock));
    EXPECT_FALSE(isShown("img/game/block/bit_ice.png"));
}

TEST_F(Move, ASeedGivesTheSameWholeGameAndNoSquareIsLost) {
    bot::openClassic(*this, 7);
    const bot::Outcome first = player.playToEnd();
    EXPECT_EQ(first.state, bot::State::Lost);
    EXPECT_GT(first.moves, 30);
    wait(2);
    constexpr std::size_t kLargestPreview = 9;
    // Squares in use beyond those on the screen would never return to the pool. A preview may hold
    // up to 9, as many as a square of three by three has.
    EXPECT_LE(GridPool::getInstance()->usedCount(), findAll("Grid").size() + kLargestPreview);

    bot::openClassic(*this, 7);
    // A second game from the same seed repeats the score only if neither the deals nor the bot's
    // moves depend on anything left over from the first.
    EXPECT_EQ(player.playToEnd().score, first.score);
}

} // namespace
