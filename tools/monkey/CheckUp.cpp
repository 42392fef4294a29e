/*
 * Finds out whether a player can still get on from whatever state the game is in, by trying moves
 * and buttons until an aim is reached. Each aim is a step function that `persist` calls again and
 * again with a fresh look at the screen; it returns true once the aim is reached. When the steps
 * run out, a Fault tells what was tried, taken from the growth of the diary's counts. Chance
 * decides between the ways out of a screen, so that one useless button cannot hold up the check.
 */
#include "monkey/CheckUp.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace monkey {

namespace {

// With 20 frames a step, an aim gets 4800 frames.
constexpr int kMostSteps = 240;
constexpr int kFramesPerStep = 20;
// By then every animation that refuses a move is over.
constexpr int kMovesBeforeDoubt = 8;

} // namespace

CheckUp::CheckUp(Phone& phone, Player& player, levels::Dice& dice, Diary& diary,
                 std::function<Sight()> glance)
    : phone_(phone), player_(player), dice_(dice), diary_(diary), glance_(std::move(glance)) {
    phone_.setMoody(false);
    player_.liftAllFingers();
}

// Also runs when a Fault passes through. It switches the moods on whatever they were before.
CheckUp::~CheckUp() {
    phone_.setMoody(true);
}

void CheckUp::canPlayOn() {
    persist("play on", [this](const Sight& sight) { return playOn(sight); });
}

// Two aims in a row, each with its own full number of steps; the second starts from the home
// screen that the first has reached.
void CheckUp::canGetHomeAndPlay() {
    persist("get home", [this](const Sight& sight) { return headHome(sight); });
    persist("play the classic game", [this](const Sight& sight) { return playClassic(sight); });
}

void CheckUp::persist(const char* aim, const std::function<bool(const Sight&)>& step) {
    failedMoves_ = 0;
    // A copy, because the diary goes on counting during the steps.
    const std::map<std::string, long> before = diary_.counts;
    for (int steps = 0; steps < kMostSteps; ++steps) {
        phone_.frames(kFramesPerStep);
        if (step(glance_()))
            return;
    }
    throw Fault(format("the player cannot %s: %s; in %d steps: %s", aim, glance_().describe().c_str(),
                       kMostSteps, triedSince(before).c_str()));
}

std::string CheckUp::triedSince(const std::map<std::string, long>& counts) const {
    std::vector<std::pair<long, std::string>> tried;
    // Keeps what has grown: a count of 5 before and 8 now is told as 3.
    for (const auto& [what, count] : diary_.counts)
        if (const auto old = counts.find(what); old == counts.end() || old->second < count)
            tried.emplace_back(count - (old == counts.end() ? 0 : old->second), what);
    std::ranges::sort(tried, std::greater());
    std::string text;
    for (const auto& [count, what] : tried)
        text += format("%s%ld %s", text.empty() ? "" : ", ", count, what.c_str());
    return text.empty() ? "nothing" : text;
}

bool CheckUp::playOn(const Sight& sight) {
    if (isGame(sight.front()))
        return tryMove();
    // With no game on any layer there is nothing to play on with, and the aim counts as reached. A
    // game below another layer has to be uncovered first.
    if (std::ranges::none_of(sight.layers, isGame))
        return true;
    leaveFrontLayer(sight);
    return false;
}

bool CheckUp::headHome(const Sight& sight) {
    if (sight.front() == "HomeLayer")
        return true;
    leaveFrontLayer(sight);
    return false;
}

// Done with the first move made in a classic game. A game of another mode is left like any other
// screen, until the home screen offers the play button.
bool CheckUp::playClassic(const Sight& sight) {
    if (sight.front() == "GameLayer" && boardMode() == "classic")
        return tryMove();
    if (sight.front() == "HomeLayer")
        tapOneOf(sight, {"btn_play"});
    else
        leaveFrontLayer(sight);
    return false;
}

// A power may have to be switched off or a lesson's hint taken first. The tap between presses no button
// that could undo a lock, but tells the game that no ad covers it.
bool CheckUp::tryMove() {
    if (player_.move(Player::Skill::Casual))
        return true;
    diary_.note("check-up: no move");
    // The first seven failures only wait for the next step. From the eighth on, each failure also
    // taps; the count starts afresh with the next aim.
    if (++failedMoves_ < kMovesBeforeDoubt)
        return false;
    const Sight sight = glance_();
    // Half of the time, or when the wanted button is not there, the tap goes to the middle.
    if (dice_.oneIn(2) || !isGame(sight.front()) || !tapOneOf(sight, {isPowerOn() ? "btn_prop" : "tips"})) {
        diary_.note("check-up: tap in the middle");
        player_.tap(visibleSize().middle());
    }
    return false;
}

// Three times out of four it looks for a button known to lead on. Otherwise, or if there is none,
// it makes a move, presses back or taps at random.
void CheckUp::leaveFrontLayer(const Sight& sight) {
    // A game screen whose game is over lets the back key close no dialog, so "no" must do it.
    if (sight.front() == "QuitLayer") {
        // Without a "no" button the back key is pressed after all.
        if (dice_.oneIn(2) || !tapOneOf(sight, {"btn_icon_no"}))
            player_.back();
        return;
    }
    // The jigsaw's hint lesson lets nothing else through until the hint has been taken.
    if (sight.front() == "JigsawGameLayer" && dice_.oneIn(4) && tapOneOf(sight, {"tips"}))
        return;
    if (!dice_.oneIn(4) &&
        tapOneOf(sight, {"btn_home", "btn_close", "back", "skip", "btn_icon_yes", "btn_pause",
                         "btn_Challenge", "btn_events", "btn_clg", "btn_show"}))
        return;
    const std::vector<Sight::Button> buttons = sight.frontButtons();
    if (isGame(sight.front()) && dice_.oneIn(2))
        player_.move(Player::Skill::Casual);
    else if (buttons.empty() || dice_.oneIn(4))
        dice_.oneIn(2) ? player_.back() : tapAnywhere();
    else
        player_.tap(dice_.pick(buttons));
}

void CheckUp::tapAnywhere() {
    diary_.note("check-up: tap anywhere");
    player_.tap(player_.anywhere());
}

// Matches parts of names, and picks by chance among several matches. Returns false without tapping
// when nothing matches, so that callers can fall back on something else.
bool CheckUp::tapOneOf(const Sight& sight, std::initializer_list<std::string_view> names) {
    std::vector<Sight::Button> buttons = sight.frontButtons();
    std::erase_if(buttons, [&](const Sight::Button& button) {
        return std::ranges::none_of(names, [&](auto name) { return button.name.find(name) != name.npos; });
    });
    if (!buttons.empty())
        player_.tap(dice_.pick(buttons));
    return !buttons.empty();
}

} // namespace monkey
