/*
 * Builds the table of actions whose outcome a close may cut short, with the touches that bring
 * each one about. A reach function sets up the player's data or a saved game, opens the right
 * screen and stops short of the input that counts; its decide function gives that input and does
 * not wait for the effect. The two share only the running game and the Plan, so decide finds the
 * held piece, the board or the open offer again for itself. Where a game is played towards its
 * end, both must use the same strategy, because the counted moves hold for that strategy alone.
 */
#include "Actions.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "app/GameData.h"
#include "app/StoreKeys.h"
#include "bot/Boards.h"
#include "bot/Bot.h"
#include "challenge/DailyChallengeMgr.h"
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/tray/TouchBoard.h"
#include "jigsaw/Bot.h"
#include "jigsaw/JigsawCell.h"
#include "jigsaw/JigsawGameData.h"
#include "tour/Visitor.h"

#include <algorithm>

using namespace engine;
using tour::Visitor;

namespace closetest {

namespace {

constexpr char kRotate[] = "img/game/powers/prop1.png";
constexpr char kBomb[] = "img/game/powers/prop2.png";
constexpr char kRefresh[] = "img/game/powers/prop3.png";
// The badge on a power button, counted from the left: rotate (for a video), refresh and bomb (for coins).
constexpr char kOffer[] = "img/game/powers/btn_ad.png";
constexpr int kRotateOffer = 0;
constexpr char kOfferPlay[] = "img/common/btn_play.png";
constexpr char kWatched[] = "onRewardedAdCompleteed";
// Seconds waited once GameLayer is there, before the first touch on the board. The openings of
// classic, challenge and event games share it.
constexpr double kIntro = 3;
// A drop is taken in the frames that follow it.
constexpr double kLastPieceIn = 0.1;

// On the chequered board, the tray has no move after kLastMove.
const bot::Kinds kLastTray{kind::single, kind::square2, kind::square2};
constexpr bot::Move kLastMove{0, 0, 1};
// A score whose result pays some coins.
constexpr int kLosingScore = 2280;

// --- Touches

std::vector<Rect> boxesOf(Visitor& v, std::string_view what) {
    std::vector<Rect> boxes;
    // A node counts by its class or by its name. The order of the tree is kept, because press
    // takes the last box for the topmost one.
    for (const drive::NodeInfo& node : v.driver.tree())
        if (node.className == what || node.isCalled(what))
            boxes.push_back(node.box);
    return boxes;
}

// Down and up, with nothing after: the button answers a moment later.
void press(Visitor& v, Vec2 point) {
    v.driver.down(point);
    v.driver.up(point);
}

// The topmost of that name, or one of them counted in drawing order.
void press(Visitor& v, std::string_view what, std::optional<int> index = std::nullopt) {
    // Without an index one box is enough; with index 2 there must be three, so that the lookup
    // below stays within the list.
    v.waitUntil([&] { return std::ssize(boxesOf(v, what)) > index.value_or(0); }, what);
    const std::vector<Rect> boxes = boxesOf(v, what);
    // With three boxes and no index this is boxes[2], the last one drawn; with index 0 it is
    // boxes[0].
    press(v, boxes[index.value_or(std::ssize(boxes) - 1)].middle());
}

// The reach functions of the video actions have already opened the offer and asked for the video,
// so the report is all that is left to give and the plan is not needed.
void watchVideo(Visitor& v, const Plan&) {
    v.driver.report(kWatched);
}

// The Java part may call back twice for one video.
void watchVideoTwice(Visitor& v, const Plan&) {
    v.driver.report(kWatched);
    // The frames between let the game act on the first report before the second comes. The actions
    // expect the same gain as for one report, so a shop offer paid twice would show as 300 coins
    // where 150 are wanted.
    v.driver.frames();
    v.driver.report(kWatched);
}

// The button of that name that lies within a node of the other name, such as a shop card's.
void pressWithin(Visitor& v, std::string_view button, std::string_view container) {
    v.waitFor(container);
    // If several nodes answer to the container's name, the first in drawing order counts.
    const Rect outer = boxesOf(v, container).front();
    // A button belongs to the container when its middle lies in the container's box. Many cards
    // can therefore share one button name, as card_10001 and card_20002 do with btn_buy.
    for (const Rect& box : boxesOf(v, button))
        if (outer.contains(box.middle()))
            return press(v, box.middle());
    throw drive::Refusal(std::string(button) + " is not within " + std::string(container));
}

// --- Games on the board

// Lets go of the piece over its place, and returns before the board has taken it.
void dropMove(Visitor& v, const bot::Move& move) {
    bot::Bot player(v.driver);
    player.hold(move);
    // The finger must come up where hold left it, so the same bot is asked for the place.
    v.driver.up(player.finger());
}

// Plays as many moves as the plan says, or in a rehearsal as many as the game has, and then writes
// the count back into the plan.
void playMoves(Visitor& v, bot::Strategy strategy, Plan& plan) {
    bot::Bot player(v.driver, strategy);
    int moves = 0;
    // A step that returns false ends the loop in either case; in a rehearsal nothing else does.
    while ((plan.moves == Plan::kRehearsal || moves < plan.moves) && player.step())
        ++moves;
    // The last move is left to decide: a rehearsal of 12 moves stores 11, the later runs play 11,
    // and decide drops the twelfth. A game without a single move stores -1, which Sweep::run takes
    // for a failed rehearsal.
    if (plan.moves == Plan::kRehearsal)
        plan.moves = moves - 1;
}

// Needs the strategy that playMoves was given, so that the move dropped here is the one that ended
// the rehearsal. The strategy is asked about the position as it stands now.
void dropChosenMove(Visitor& v, bot::Strategy strategy) {
    const std::optional<bot::Move> move = strategy(bot::Position::current());
    if (!move)
        throw drive::Refusal("the game has no move left");
    dropMove(v, *move);
}

// Takes whatever move is visited first, which is how the lost event level gets to its end. All
// moves are visited, but value_or keeps the one already held; a position without moves gives
// nullopt.
std::optional<bot::Move> firstMove(const bot::Position& position) {
    std::optional<bot::Move> first;
    position.forEachMove([&](const bot::Move& move) { first = first.value_or(move); });
    return first;
}

// --- The classic game

void givePowers(int refresh = 3) {
    // Fixed stocks make a change countable: of 2 bombs, one thrown must leave 1. A refresh of 0 is
    // what "classic power for coins" needs, where the tap on the button has to lead to the offer.
    GameData* data = GameData::getInstance();
    data->setRotateNum(3);
    data->setRefreshNum(refresh);
    data->setBombNum(2);
}

void openClassic(Visitor& v, const bot::Rows& rows, const bot::Kinds& tray, int score, int refresh = 3) {
    givePowers(refresh);
    // The save has to be written before btn_play is tapped, since it holds the game which that tap
    // is to open.
    files().write(savefile::classicGame, bot::classicSave(rows, tray, score));
    v.tap("btn_play");
    v.waitFor("GameLayer");
    v.driver.wait(kIntro);
}

// Gives the power actions a game in progress, with blocks for throwBomb to find and pieces in the
// tray for turnPiece.
void openBusyClassic(Visitor& v, int refresh = 3) {
    openClassic(v, {"##......##", "#..##....#", "...##..*..", "#.......##", "#.#.##.###"},
                {kind::upright3, kind::square2, kind::corner}, 4270, refresh);
}

void reachLastMove(Visitor& v, int revivesUsed) {
    // The count of revives used chooses what follows kLastMove: reachRevive passes 0 and waits for
    // the ReviveDialog, while "classic result" passes 2 and expects the game to be counted at
    // once.
    GameData::getInstance()->setUseReviveTimes(revivesUsed);
    openClassic(v, bot::chequered(), kLastTray, kLosingScore);
}

void reachRevive(Visitor& v) {
    reachLastMove(v, 0);
    // Here the last drop is only a part of the way; the deciding input is the answer to the
    // dialog.
    dropMove(v, kLastMove);
    v.waitFor("ReviveDialog");
    // The skip button comes late.
    v.driver.wait(4.5);
}

// The bomb waits in the tray.
void takeBomb(Visitor& v, Plan&) {
    openBusyClassic(v);
    v.tap(kBomb);
}

void refresh(Visitor& v, const Plan&) {
    // press adds no wait of its own, so a close can still fall right after the touch.
    press(v, kRefresh);
}

// The second touch of kRotate, after the one in turnPiece. One rotate is expected to be gone once
// a piece has been turned and this touch has been given.
void stopTurning(Visitor& v, const Plan&) {
    press(v, kRotate);
}

void liftBomb(Visitor& v, const Plan&) {
    // The finger stays down. For "classic bomb held" this is the whole input, and a close must
    // leave the bomb with the player; throwBomb goes on from here.
    v.driver.down(GameLayerData::getIntance()->getTouchBoard()->worldPosition());
}

// The bomb hangs this far above the finger.
constexpr float kBombAboveFinger = 250;

// Over a block, the one nearest the middle of the board.
void throwBomb(Visitor& v, const Plan& plan) {
    const GameBoard& board = *GameLayerData::getIntance()->getGameBoard();
    // The search widens from the middle in squares and stops at the first block. On a board of
    // side 10, ring 4 covers rows and columns 4 and 5, ring 3 covers 3 to 6, and ring 0 the whole
    // board.
    std::optional<Vec2> block;
    for (int ring = kBoardSide / 2 - 1; ring >= 0 && !block; --ring)
        for (int row = ring; row < kBoardSide - ring && !block; ++row)
            for (int col = ring; col < kBoardSide - ring && !block; ++col)
                if (board.getGrid(col, row))
                    block = board.toWorld(GameBoard::getPositionByRowCol(row, col));
    if (!block)
        throw drive::Refusal("there is no block for the bomb");
    // The finger goes below the block by the bomb's offset: for a block at height 900 it stops at
    // 650, and the bomb hangs over the block.
    const Vec2 target = *block - Vec2(0, kBombAboveFinger);
    liftBomb(v, plan);
    // These waits come before the release, so they take nothing from the time measured after the
    // deciding input.
    v.driver.wait(0.1);
    v.driver.move(target);
    v.driver.wait(0.5);
    v.driver.up(target);
}

void turnPiece(Visitor& v) {
    v.tap(kRotate);
    const auto& pieces = GameLayerData::getIntance()->getTouchBoard()->getNextCellsVec();
    v.driver.tap(*std::ranges::find_if(pieces, &Cell::isVisible));
    // The piece gets a second to turn before stopTurning touches the button again.
    v.driver.wait(1);
}

// --- The daily challenge: the last day of a month whose other days are won

std::string todayKey() {
    // holdingsFound builds its key in the same way, so the game that an action leaves for today is
    // the one looked up after the start.
    const ChallengeDate today = ChallengeDate::today();
    return DailyChallengeMgr::date_to_key(today.year, today.month, today.day);
}

// Today's board, as it is dealt.
void openChallengeDay(Visitor& v) {
    givePowers();
    v.tap("btn_challenge");
    // btn_challenge may lead straight to the game or to the ChallengeLayer first; only the second
    // way needs another tap.
    if (v.sees("ChallengeLayer"))
        v.tap("btn_play");
    v.waitFor("GameLayer");
    v.driver.wait(kIntro);
}

void reachChallengeWin(Visitor& v, Plan&) {
    DailyChallengeMgr* challenges = DailyChallengeMgr::getInstance();
    const ChallengeInfo* day = challenges->getChallengeInfo(todayKey());
    if (!day)
        throw drive::Refusal("there is no challenge today");
    // Five points short of the day's score, such as 2995 for 3000, so that the deciding drop can
    // win the day.
    ChallengeInfo game{.key = todayKey(), .score = day->score - 5, .tray = kLastTray};
    // The same chequered board as in the classic game, with 1 for a block and 0 for an empty cell,
    // so kLastTray and kLastMove serve here too.
    for (int cell = 0; cell < kBoardCells; ++cell)
        game.board.push_back(bot::markAt(bot::chequered(), cell) == '#');
    challenges->setGameChallengeInfo(todayKey(), game);
    v.tap("btn_challenge");
    if (v.sees("ChallengeLayer"))
        v.tap("btn_play");
    v.waitFor("GameLayer");
    v.driver.wait(kIntro);
}

// --- Events

// From the level that the player has reached.
int nextLevel(const std::function<bool(const ActivityConfigMgr&, int)>& isWanted) {
    const ActivityConfigMgr& config = *ActivityConfigMgr::getInstance();
    // Both ends count: a player at level 5 of 20 is offered 5 first and 20 last.
    for (int level = config.getCurActivityLevel(); level <= config.getAllLevelNums(); ++level)
        if (isWanted(config, level))
            return level;
    throw drive::Refusal("the event has no such level");
}

// Neither a badge nor a reward hangs on such a level, so "event level won" names only event+1,
// where "event badge won" names badges+1 as well.
int plainLevel() {
    return nextLevel([](const ActivityConfigMgr& config, int level) {
        return !config.isBadgeLevel(level) && !config.isRewardLevel(level);
    });
}

int badgeLevel() {
    return nextLevel([](const ActivityConfigMgr& config, int level) { return config.isBadgeLevel(level); });
}

void openEventLevel(Visitor& v, int level) {
    givePowers();
    v.tap("btn_events");
    v.waitFor("ActivityHomeLayer");
    // The order matters: the level is set first, then the cache is cleared and loaded anew, all
    // before btn_play starts the game.
    ActivityConfigMgr::getInstance()->set__activityCurLevel(level);
    ActivityGameData::getInstance()->clearCache();
    ActivityGameData::getInstance()->loadCache();
    // Seeded by the level, so that the rehearsal and the runs after it draw the same random
    // numbers and the counted moves fit each of them.
    Random::seed(level);
    v.tap("btn_play");
    v.waitFor("GameLayer");
    v.driver.wait(kIntro);
}

void reachEventWin(Visitor& v, Plan& plan, int level) {
    openEventLevel(v, level);
    playMoves(v, bot::planner(4), plan);
}

// The planner is made with the same number as in reachEventWin; with another it could choose a
// different move from the one rehearsed.
void decideEventWin(Visitor& v, const Plan&) {
    dropChosenMove(v, bot::planner(4));
}

// --- Jigsaw

void reachLastPiece(Visitor& v, Plan&) {
    jigsaw::Bot player(v.driver);
    player.open(JigsawGameData::getInstance()->getRecordLevel());
    const std::vector<int> away = player.awayFromHome();
    // All but the last are placed: of 12 pieces away from home, 11 go to their places and the
    // twelfth stays in the hand.
    for (std::size_t piece = 0; piece + 1 < away.size(); ++piece)
        player.place(away[piece]);
    player.pickUp(away.back());
}

void dropLastPiece(Visitor& v, const Plan&) {
    jigsaw::Bot player(v.driver);
    // The bot is new and must find the held piece again. It is the only one not yet home, so
    // back() names it.
    const int id = player.awayFromHome().back();
    const Vec2 target = player.aim(id, player.piece(id)->getOriginalPos());
    v.driver.move(target);
    v.driver.up(target);
}

// --- The home screen

void openShop(Visitor& v, const char* tab) {
    v.tap("btn_store");
    v.waitFor("GameShopLayer");
    // The tab must be open before its cards can be pressed: card_10001 is reached through coin,
    // card_20002 through item.
    v.tap(tab);
    v.driver.wait(1);
}

// 150 coins and a bomb, once a day.
void reachShopVideo(Visitor& v, Plan&) {
    openShop(v, "coin");
    pressWithin(v, "btn_buy", "card_10001");
    v.driver.wait(0.5);
}

void reachCoinGift(Visitor& v, Plan&) {
    v.tap("btn_admob");
    v.waitFor("WatchAdmobLayer");
    // The gift hangs on the report that follows, which watchVideo gives once and watchVideoTwice
    // twice, for the same expected gain.
    v.tap("btn_watch");
}

// clang-format off
const Action kActions[] = {
    {"classic result", Look::Classic,
     [](Visitor& v, Plan&) { reachLastMove(v, 2); },
     [](Visitor& v, const Plan&) { dropMove(v, kLastMove); },
     {"games+1", "coins+"}},
    // A game lost at its offer is settled by the next start whether or not the offer was declined, so the
    // decline brings nothing that a close before it does not; "classic result" holds the settling to its due.
    {"classic revive declined", Look::Classic,
     [](Visitor& v, Plan&) { reachRevive(v); },
     [](Visitor& v, const Plan&) { press(v, "btn_skip.png"); },
     {}},
    {"classic revive for a video", Look::Classic,
     [](Visitor& v, Plan&) { reachRevive(v); v.tap("btn_resurrection.png"); },
     watchVideo,
     {"revives+1", "game~"}, false, false, nullptr, 0},
    {"classic refresh", Look::Classic,
     [](Visitor& v, Plan&) { openBusyClassic(v); },
     refresh,
     {"refresh-1", "game~"}},
    {"classic bomb", Look::Classic, takeBomb, throwBomb, {"bombs-1", "game~"}},
    {"classic bomb held", Look::Classic, takeBomb, liftBomb, {}, false, true},
    {"classic rotate", Look::Classic,
     [](Visitor& v, Plan&) { openBusyClassic(v); turnPiece(v); },
     stopTurning,
     {"rotate-1", "game~"}},
    {"classic power for coins", Look::Classic,
     [](Visitor& v, Plan&) { openBusyClassic(v, 0); v.tap(kRefresh); },
     [](Visitor& v, const Plan&) { press(v, kOfferPlay); },
     {"coins-", "refresh+1"}},
    {"classic power for a video", Look::Classic,
     [](Visitor& v, Plan&) { openBusyClassic(v); v.tap(kOffer, kRotateOffer); v.tap(kOfferPlay); },
     watchVideo,
     {"rotate+"}, false, false, nullptr, 0},
    {"challenge refresh", Look::Challenge,
     [](Visitor& v, Plan&) { openChallengeDay(v); },
     refresh,
     {"refresh-1", "game~"}},
    {"challenge bomb", Look::Challenge,
     [](Visitor& v, Plan&) { openChallengeDay(v); v.tap(kBomb); },
     throwBomb,
     {"bombs-1"}},
    {"challenge rotate", Look::Challenge,
     [](Visitor& v, Plan&) { openChallengeDay(v); turnPiece(v); },
     stopTurning,
     {"rotate-1", "game~"}},
    {"challenge day won", Look::Challenge,
     reachChallengeWin,
     [](Visitor& v, const Plan&) { dropMove(v, kLastMove); },
     {"days+1", "cups+1"}},
    {"event refresh", Look::Event,
     [](Visitor& v, Plan&) { openEventLevel(v, plainLevel()); },
     refresh,
     {"refresh-1", "game~"}},
    {"event bomb", Look::Event,
     [](Visitor& v, Plan&) { openEventLevel(v, plainLevel()); v.tap(kBomb); },
     throwBomb,
     {"bombs-1"}},
    {"event rotate", Look::Event,
     [](Visitor& v, Plan&) { openEventLevel(v, plainLevel()); turnPiece(v); },
     stopTurning,
     {"rotate-1", "game~"}},
    {"event level won", Look::Event,
     [](Visitor& v, Plan& plan) { reachEventWin(v, plan, plainLevel()); },
     decideEventWin,
     {"event+1"}, true},
    {"event level lost", Look::Event,
     [](Visitor& v, Plan& plan) { openEventLevel(v, plainLevel()); playMoves(v, firstMove, plan); },
     [](Visitor& v, const Plan&) { dropChosenMove(v, firstMove); },
     {"event cache~"}, true},
    {"event badge won", Look::Event,
     [](Visitor& v, Plan& plan) { reachEventWin(v, plan, badgeLevel()); },
     decideEventWin,
     {"event+1", "badges+1"}, true},
    {"jigsaw level solved", Look::Home,
     reachLastPiece,
     dropLastPiece,
     {"jigsaw+1", "coins+"}, false, false, nullptr, kLastPieceIn},
    {"jigsaw level solved before an advert", Look::Home,
     reachLastPiece,
     dropLastPiece,
     {"jigsaw+1", "coins+"}, false, false,
     // It stays open, as long as the player watches it.
     [](drive::Driver& driver) { driver.answer("isInterstitialAdLoaded", true); }, kLastPieceIn},
    {"jigsaw hint", Look::Home,
     [](Visitor& v, Plan&) { jigsaw::Bot(v.driver).open(JigsawGameData::getInstance()->getRecordLevel()); },
     [](Visitor& v, const Plan&) { press(v, "tips"); },
     {"hints-1"}},
    {"shop video offer", Look::Home,
     reachShopVideo,
     watchVideo,
     {"coins+150", "bombs+1", "shop 10001-1"}, false, false, nullptr, 0},
    {"shop video offer reported twice", Look::Home,
     reachShopVideo,
     watchVideoTwice,
     {"coins+150", "bombs+1", "shop 10001-1"}, false, false, nullptr, 0},
    {"shop power for coins", Look::Home,
     [](Visitor& v, Plan&) { openShop(v, "item"); },
     [](Visitor& v, const Plan&) { pressWithin(v, "btn_buy", "card_20002"); },
     {"coins-"}},
    {"wheel free spin", Look::Home,
     [](Visitor& v, Plan&) { v.waitFor("LuckySpinLayer"); v.driver.wait(1); },
     [](Visitor& v, const Plan&) { press(v, "btn_spin"); },
     {"free spin day~"}, false, false,
     [](drive::Driver& driver) { driver.put("LuckySpin_last_day", 20240330); }},
    {"wheel video spin", Look::Home,
     [](Visitor& v, Plan&) { v.tap("spin_btn"); v.waitFor("LuckySpinLayer"); v.driver.wait(1); v.tap("btn_spin"); },
     watchVideo,
     {"video spins+1"}, false, false, nullptr, 0},
    {"coin gift", Look::Home,
     reachCoinGift,
     watchVideo,
     {"coins+"}, false, false, nullptr, 0},
    {"coin gift reported twice", Look::Home,
     reachCoinGift,
     watchVideoTwice,
     {"coins+"}, false, false, nullptr, 0},
};
// clang-format on

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Action> actions() {
    return kActions;
}

std::span<const double> moments() {
    // Closest together in the first second. The first three lie around kLastPieceIn: a solved
    // jigsaw level may still be found undone at 0.05, but no longer at 0.1. Being static, the
    // array outlives the call that returns a span of it.
    static constexpr double kMoments[] = {0, 0.05, 0.1, 0.3, 0.5, 0.6, 1, 2, 3.5, 4, 5, 10};
    return kMoments;
}

} // namespace closetest
