// Days played from the menus to their end, by touches.
#include "ChallengeTest.h"

#include "app/GameData.h"
#include "bot/Boards.h"
#include "bot/Bot.h"
#include "bot/Games.h"
#include "framework/helper/Settings.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/pieces/Grid.h"
#include "game/powers/BombPower.h"
#include "game/powers/BombPowerBtn.h"
#include "game/tray/TouchBoard.h"

#include <set>

using namespace engine;

namespace {

constexpr char kToday[] = "2024,3,5";

// What the player sees of a game.
struct Table {
    std::vector<int> board;
    std::vector<int> tray;
    int score = 0;

    bool operator==(const Table&) const = default;
};

// Reads the live nodes rather than the saved data, row by row like the table's boards. A cell
// without a block is 0 and a block counts its locks plus one, so an unlocked block is 1. A tray
// piece that is hidden counts as an empty slot.
Table table() {
    auto* registry = GameLayerData::getIntance();
    Table seen{.score = GameData::getInstance()->getCurScoreNum()};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const Grid* block = registry->getGameBoard()->getGrid(cell % kBoardSide, cell / kBoardSide);
        seen.board.push_back(block ? block->getLockTimes() + 1 : 0);
    }
    for (const Cell* piece : registry->getTouchBoard()->getNextCellsVec())
        seen.tray.push_back(piece->isVisible() ? piece->getType() : ChallengeInfo::kEmptySlot);
    return seen;
}

// The day must have an entry, as the pointer is followed without a check.
const ChallengeInfo& prepared(const std::string& key) {
    return *DailyChallengeMgr::getInstance()->getChallengeInfo(key);
}

// Takes the first place that fits, and so soon loses.
std::optional<bot::Move> carelessly(const bot::Position& position) {
    std::optional<bot::Move> first;
    // forEachMove() visits the moves to the end; value_or() keeps the first one seen. With no move
    // left the result stays empty.
    position.forEachMove([&](bot::Move move) { first = first.value_or(move); });
    return first;
}

class Play : public ChallengeTest {
protected:
    void enterGame(std::string_view button) {
        tap(button);
        waitForScreen(eSceneType::Game);
        wait(1.5);
    }

    void makeMoves(int count) {
        for (int move = 0; move < count; ++move)
            ASSERT_TRUE(player.step());
        wait(1);
    }

    void leaveForCalendar() {
        tap("btn_Challenge");
        wait(0.5);
        tap("img/common/btn_icon_yes.png");
        waitForCalendar();
    }

    // Returns the score.
    int loseGame() {
        const bot::Outcome outcome = bot::Bot(*this, carelessly).playToEnd();
        // An EXPECT, because ASSERT returns without a value and cannot stand in a function that
        // returns one.
        EXPECT_EQ(outcome.state, bot::State::Lost);
        waitFor("ChallengeOverLayer");
        return outcome.score;
    }

    // Returns as soon as the calendar's screen is up, while its celebration may still run. Call
    // waitForCalendar() before reading the day's final look.
    void winGame() {
        ASSERT_TRUE(player.playToEnd().won());
        waitForScreen(eSceneType::Challenge);
    }

    bot::Bot player{*this, bot::planner(4)};
};

TEST_F(Play, ADayLeftHalfWayComesBackAfterAKillFromHomeAndFromTheCalendar) {
    startAtHome();
    enterGame("btn_challenge_lock");
    EXPECT_EQ(table().board, prepared(kToday).board);
    EXPECT_EQ(countEvents("challenge_start_2024_03_05"), 1);
    makeMoves(7);
    // Seven moves in, so the board, tray and score differ from those of a fresh start.
    const Table left = table();

    restartAfterKill();
    // Clears the recorded events, so that the count below covers the resumed game alone. Resuming
    // a day must not send a second start event.
    forget();
    enterGame("btn_challenge_lock");
    EXPECT_EQ(table(), left);
    EXPECT_TRUE(showsText(std::to_string(left.score)) && showsText(std::to_string(prepared(kToday).score)));
    EXPECT_EQ(countEvents("challenge_start"), 0);

    // Another day is opened while today's game is half played. It starts from its own board at 0,
    // and today's save must survive this.
    leaveForCalendar();
    tapDay(2);
    enterGame("btn_play");
    EXPECT_EQ(table().board, prepared("2024,3,2").board);
    EXPECT_EQ(table().score, 0);

    restart();
    openCalendar();
    // The ring is the share of the target: 50 points of 200 would show 25.
    EXPECT_FLOAT_EQ(lookOf(5).ring, 100.0f * left.score / prepared(kToday).score);
    // Day 2 was entered but not played, so it has no ring.
    EXPECT_LT(lookOf(2).ring, 0);
    enterGame("btn_play");
    EXPECT_EQ(table(), left);
}

TEST_F(Play, ALostDayCountsUpItsShareAndStartsOver) {
    startAtHome();
    enterGame("btn_challenge_lock");
    const int score = loseGame();
    EXPECT_EQ(countEvents("challenge_fail_2024_03_05"), 1);
    EXPECT_FALSE(data.has("challenge20240305"));

    // By now the percentage has finished counting, but the buttons do not take touches yet. The
    // next tap has to be ignored, and the same tap 0.3 s later has to work.
    wait(3.2);
    // Whole-number division rounds down: 250 points of 400 are 62.5, shown as 62%.
    EXPECT_EQ(textOf("proTxt"), format("%d%%", 100 * score / prepared(kToday).score));
    EXPECT_EQ(countSounds("fail.mp3"), 1);
    tap("btn_play");
    ASSERT_TRUE(isShown("ChallengeOverLayer")) << "the buttons are still fading in";

    wait(0.3);
    tap("btn_play");
    wait(1.5);
    EXPECT_FALSE(isShown("ChallengeOverLayer"));
    EXPECT_EQ(table().board, prepared(kToday).board);
    EXPECT_EQ(table().score, 0);

    loseGame();
    // Longer than the 3.5 s after which the buttons took a tap in the first round.
    wait(3.6);
    tap("btn_clg");
    waitForCalendar();
    EXPECT_EQ(markedDay(), 5);
    // A plain white number with no star and no ring: a lost day keeps no progress.
    EXPECT_EQ(lookOf(5), DayLook{kWhite});
    EXPECT_EQ(GameData::getInstance()->getGameMode(), eGameMode::Classic);
    EXPECT_EQ(missing(), Texts{});
}

TEST_F(Play, ALostDayLeftBeforeItsResultStartsOver) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        // The second round must not find anything the first one stored.
        store().clear();
        startAtHome();
        enterGame("btn_challenge_lock");
        makeMoves(3);
        // The three planned moves leave a saved game behind before the careless ones lose it, so
        // there is something to be removed.
        bot::Bot(*this, carelessly).playToEnd();
        ASSERT_TRUE(GameData::getInstance()->getIsGameOver());
        // Long enough for the game to be over, yet before the result layer appears, as the next
        // check makes sure.
        wait(2);
        ASSERT_FALSE(isShown("ChallengeOverLayer"));
        killed ? kill() : stop();

        openCalendar();
        EXPECT_EQ(lookOf(5), DayLook{kWhite});
        EXPECT_FALSE(data.has("challenge20240305"));
        enterGame("btn_play");
        EXPECT_EQ(table().board, prepared(kToday).board);
        EXPECT_EQ(table().score, 0);
        stop();
    }
}

TEST_F(Play, ADayWithoutBoardOrTargetIsEmptyAndEndsAtZeroPercent) {
    // The board is unreadable and the target is 0, so the percentage has nothing to divide by and
    // has to come out as 0.
    data.write("db/DailyChallenge.txt", "2024,3,5|broken|0");
    bot::openChallenge(*this, kToday, 1);
    EXPECT_EQ(table().board, std::vector<int>(kBoardCells));
    loseGame();
    wait(3.2);
    EXPECT_EQ(textOf("proTxt"), "0%");
}

TEST_F(Play, TheLastDayOfAMonthWinsItsCupWithOneAchievementCall) {
    setDate(2023, 2, 28);
    // Both days get one block and a low target so that the bot wins them quickly. With 26 days
    // stored as won, these two are the last of the month.
    data.write("db/DailyChallenge.txt", dayRecord("2023,2,27", 200) + dayRecord("2023,2,28", 200));
    put("challenge_states", wonDays("2023,2", 1, 26));
    // The twenty-eighth game would ask for a rating.
    put("rate_done", true);
    startAtHome();
    enterGame("btn_challenge_lock");
    winGame();
    // The calendar is up but still celebrating, and the star appears only after that.
    EXPECT_FALSE(lookOf(28).star);
    waitForCalendar();
    EXPECT_EQ(lookOf(28), (DayLook{kWhite, true}));
    // The marker moves on to the day still open. The last day of the month is won, but the month
    // is not complete, so there is no cup yet.
    EXPECT_EQ(markedDay(), 27);
    EXPECT_EQ(countCalls("unlockAchievement"), 0);
    restart();
    EXPECT_EQ(textOf("txt_pro"), "27/28");

    tap("btn_challenge_lock");
    waitForCalendar();
    tapDay(27);
    // The first round completes the month and wins the cup. The second replays a won day from 0
    // and must not report the cup again, so the count stays at 1.
    for (const char* round : {"the winning game", "a replay"}) {
        enterGame("btn_play");
        EXPECT_EQ(table().score, 0) << round;
        winGame();
        waitForCalendar();
        EXPECT_EQ(textOf("status_date"), "28/28");
        EXPECT_EQ(markedDay(), 27);
        EXPECT_EQ(countCalls("unlockAchievement"), 1) << round;
    }

    restartAfterKill();
    openCalendar();
    tap("btn_display");
    // One cup is lit, that of the finished month.
    EXPECT_EQ(findAll("light").size(), 1u);
    EXPECT_EQ(find("cup_2023_2.png")->color(), kWhite);
}

// The win, with the month's cup that it completes, is stored with the winning move: a close or a crash in
// the 4 s of celebration before the calendar loses neither. The score that a save of an older version
// kept at its target makes a won day at the next start.
TEST_F(Play, AWinOutlivesACloseDuringItsCelebration) {
    setDate(2023, 2, 28);
    data.write("db/DailyChallenge.txt", dayRecord("2023,2,28", 200));
    // Run after each new start, so it sees what was stored and not what the earlier run held in
    // memory. The win must be there, and the saved game gone from both the list and its file.
    const auto expectWon = [this] {
        auto* challenges = DailyChallengeMgr::getInstance();
        EXPECT_EQ(challenges->getChallengeState("2023,2,28"), DailyChallengeMgr::kFinished);
        EXPECT_EQ(challenges->getGameChallengeInfo("2023,2,28"), nullptr);
        EXPECT_FALSE(data.has("challenge20230228"));
        EXPECT_TRUE(challenges->getAchievementInfos().at(202302).unlocked);
        EXPECT_EQ(textOf("txt_pro"), "28/28");
    };
    const struct {
        double leftAfter;
        bool killed;
    } cases[] = {{0, false}, {0, true}, {1.5, false}, {3.9, true}};
    // The delays cover the moment of the win, the middle of the celebration and its last tenth of
    // a second.
    for (const auto& [leftAfter, killed] : cases) {
        SCOPED_TRACE(format("%s %g s after the winning move", killed ? "killed" : "closed", leftAfter));
        store().clear();
        put("challenge_states", wonDays("2023,2", 1, 27));
        put("rate_done", true);
        startAtHome();
        enterGame("btn_challenge_lock");
        ASSERT_TRUE(player.playToEnd().won());
        waitUntil([] { return GameData::getInstance()->getIsGameOver(); }, 1);
        wait(leftAfter);
        // Guards the case itself: once the calendar has opened, the close would no longer fall
        // into the celebration.
        ASSERT_EQ(currentScreen(), eSceneType::Game);
        killed ? kill() : stop();

        startThroughSplash();
        expectWon();
        stop();
    }

    store().clear();
    put("challenge_states", wonDays("2023,2", 1, 27));
    // A saved score of 230 is past the target of 200, but the day is not among the won ones. The
    // start turns it into a win and sends its event and the cup's call once each.
    put("game_challenge_infos", "2023,2,28;230");
    data.write("challenge20230228", std::string(103, '\0'));
    // Keeps the calls of the four cases above out of the counts below.
    forget();
    startAtHome();
    expectWon();
    EXPECT_EQ(countEvents("challenge_success_2023_02_28"), 1);
    EXPECT_EQ(countCalls("unlockAchievement"), 1);
}

// A bomb saves the points that reach the target, and the game ends only with the next piece. Closed in
// between, the day is won by the next start, which sends what the end of the game would have, and as often:
// the first day's event, the outcome twice and the attribution count, which makes this the second day.
TEST_F(Play, ADayWonByABombAndClosedBeforeItsEndSendsWhatAWinInPlaySends) {
    struct Sent {
        std::map<std::string, int> events;
        Texts attribution;
        int daysCounted = 0;
    };
    const auto play = [this](bool toItsEnd) {
        store().clear();
        data.write("db/DailyChallenge.txt", dayRecord(kToday, 200));
        // Five points short of the target of 200, so that the bomb alone can reach it.
        put("game_challenge_infos", std::string(kToday) + ";195");
        std::string saved(ChallengeInfo::kCellCount + ChallengeInfo::kTraySlots, kind::single);
        // Blocks fill the first three rows and columns. The remaining bytes, one for each tray
        // slot, keep the value given by the constructor.
        for (int cell = 0; cell < ChallengeInfo::kCellCount; ++cell)
            saved[cell] = cell % kBoardSide < 3 && cell / kBoardSide < 3;
        data.write("challenge20240305", saved);
        put("bomb_num", 1);
        // One day is already counted, so this win makes it 2 and sends the token for the second.
        put("key_5075_clg_finish", 1);
        startAtHome();
        enterGame("btn_challenge_lock");
        forget();

        const GameBoard& board = *GameLayerData::getIntance()->getGameBoard();
        // The middle of the 3 by 3 blocks. The finger stays 250 units away from the cell that the
        // bomb is to hit.
        const Vec2 aim = board.toWorld(GameBoard::getPositionByRowCol(1, 1)) - Vec2(0, 250);
        tap(find<BombPowerBtn>()->worldPosition());
        wait(0.5);
        down(find<BombPower>()->worldPosition());
        wait(0.1);
        move(aim);
        wait(0.4);
        up(aim);
        wait(toItsEnd ? 1.5 : 0.5);
        EXPECT_TRUE(GameData::getInstance()->getChallengeFinish()) << "the bomb has reached the target";
        // Target reached but game not over: this gap between the two is the state under test.
        EXPECT_FALSE(GameData::getInstance()->getIsGameOver());
        if (toItsEnd) {
            // Cell 5, 5 lies outside the blocks laid above. Placing this piece is what ends the
            // game.
            EXPECT_TRUE(player.play({0, 5, 5}));
            waitForScreen(eSceneType::Challenge);
        }
        // The first start settles a win left open; the second shows that nothing is sent again.
        // The game played to its end goes through both as well, so the two runs stay comparable.
        for (int start = 0; start < 2; ++start)
            restart();
        EXPECT_EQ(DailyChallengeMgr::getInstance()->getChallengeState(kToday), DailyChallengeMgr::kFinished);
        EXPECT_EQ(DailyChallengeMgr::getInstance()->getGameChallengeInfo(kToday), nullptr);
        EXPECT_EQ(textOf("txt_pro"), "1/31");
        stop();

        Sent sent{.attribution = argumentsTo("doEventAdjust"),
                  .daysCounted = store().getInt("key_5075_clg_finish")};
        for (const char* name :
             {"daily_challenge_finish", "challenge_success", "challenge_success_2024_03_05", "challenge_fail",
              "challenge_fail_2024_03_05"})
            sent.events[name] = countEvents(name);
        return sent;
    };

    // The run in play is held against fixed numbers, the closed one against the run in play.
    const Sent inPlay = play(true);
    EXPECT_EQ(inPlay.events, (std::map<std::string, int>{{"daily_challenge_finish", 1},
                                                         {"challenge_success", 1},
                                                         {"challenge_success_2024_03_05", 1},
                                                         {"challenge_fail", 0},
                                                         {"challenge_fail_2024_03_05", 0}}));
    EXPECT_EQ(inPlay.attribution, Texts{Settings::get().attributionTokens.secondChallenge});
    EXPECT_EQ(inPlay.daysCounted, 2);
    const Sent closed = play(false);
    EXPECT_EQ(closed.events, inPlay.events);
    EXPECT_EQ(closed.attribution, inPlay.attribution);
    EXPECT_EQ(closed.daysCounted, inPlay.daysCounted);
}

TEST_F(Play, TheClassicGameAndItsRevivesWaitThroughAnyChallenge) {
    startAtHome();
    enterGame("btn_play");
    // A value other than 0, so that a reset by the challenge would show.
    GameData::getInstance()->setUseReviveTimes(1);
    makeMoves(5);
    const Table classic = table();
    const auto revives = [] {
        const GameData* game = GameData::getInstance();
        return std::tuple(game->getUseReviveTimes(), game->getReviveBeforeScore(),
                          game->getReviveLaterAddScore());
    };
    const auto classicRevives = revives();

    // In between, a challenge is lost, started over and won, which takes it through both of its
    // endings.
    openScreen(eSceneType::Home);
    enterGame("btn_challenge_lock");
    loseGame();
    wait(3.6);
    tap("btn_play");
    winGame();
    waitForCalendar();
    tap("btn_show");
    waitForScreen(eSceneType::Home);
    enterGame("btn_play");
    EXPECT_EQ(table(), classic);
    EXPECT_EQ(revives(), classicRevives);
}

TEST_F(Play, EveryPackagedDayHasItsOwnFrozenBoardAndTargetsRiseThroughTheWeek) {
    startAtHome();
    std::set<std::vector<int>> boards;
    int lastTarget = 0;
    // The inner loop leaves the day one past the month's end, and monthsLater() has to lead back
    // to the first of the next month. The count at the end would fall short if days were skipped.
    for (ChallengeDate date{2022, 1, 1}; date.year <= 2024; date = date.monthsLater(1)) {
        for (; date.exists(); ++date.day) {
            const ChallengeInfo& day =
                prepared(DailyChallengeMgr::date_to_key(date.year, date.month, date.day));
            ASSERT_EQ(std::ssize(day.board), kBoardCells) << day.key;
            boards.insert(day.board);
            const int thickest = std::ranges::max(day.board);
            EXPECT_TRUE(thickest == 2 || thickest == 3) << day.key;
            // Each target is above that of the day before, except on weekday 0, where the climb
            // starts again and just has to be above 0.
            EXPECT_GT(day.score, date.weekday() == 0 ? 0 : lastTarget) << day.key;
            lastTarget = day.score;

            std::array<int, kBoardSide> rows{}, columns{};
            for (int cell = 0; cell < kBoardCells; ++cell) {
                rows[cell / kBoardSide] += day.board[cell] > 0;
                columns[cell % kBoardSide] += day.board[cell] > 0;
            }
            // A row or column reaches kBoardSide when all its cells are filled, so no day starts
            // with a complete line.
            EXPECT_LT(std::max(std::ranges::max(rows), std::ranges::max(columns)), kBoardSide) << day.key;
        }
    }
    // 365 + 365 + 366 days. The set drops equal boards, so a repeated one would lower the count.
    EXPECT_EQ(boards.size(), 1096u);
}

// `plankor-levels challenge-prove` plays them all.
TEST_F(Play, TheBotWinsAHandfulOfPackagedDays) {
    for (const char* key : {"2022,1,1", "2022,10,31", "2023,6,14", "2024,2,29", "2024,12,31"}) {
        bool won = false;
        // A day passes with one win in up to three seeds, as a single deal may go against the bot.
        for (int seed = 1; seed <= 3 && !won; ++seed) {
            bot::openChallenge(*this, key, seed);
            won = player.playToEnd().won();
        }
        EXPECT_TRUE(won) << key;
    }
}

} // namespace
