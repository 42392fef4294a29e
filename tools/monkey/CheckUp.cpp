#include "monkey/CheckUp.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace monkey {

namespace {

constexpr int kMostSteps = 240;
constexpr int kFramesPerStep = 20;
// By then every animation that refuses a move is over.
constexpr int kMovesBeforeDoubt = 8;

} // namespace

CheckUp::CheckUp(Phone& phone, Player& player, levels::Dice& dice, std::function<Sight()> glance)
    : phone_(phone), player_(player), dice_(dice), glance_(std::move(glance)) {
    phone_.setMoody(false);
    player_.liftAllFingers();
}

CheckUp::~CheckUp() {
    phone_.setMoody(true);
}

void CheckUp::canPlayOn() {
    persist("play on", [this](const Sight& sight) { return playOn(sight); });
}

void CheckUp::canGetHomeAndPlay() {
    persist("get home", [this](const Sight& sight) { return headHome(sight); });
    persist("play the classic game", [this](const Sight& sight) { return playClassic(sight); });
}

void CheckUp::persist(const char* aim, const std::function<bool(const Sight&)>& step) {
    failedMoves_ = 0;
    for (int steps = 0; steps < kMostSteps; ++steps) {
        phone_.frames(kFramesPerStep);
        if (step(glance_()))
            return;
    }
    throw Fault(format("the player cannot %s: %s", aim, glance_().describe().c_str()));
}

bool CheckUp::playOn(const Sight& sight) {
    if (isGame(sight.front()))
        return tryMove();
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
    if (++failedMoves_ < kMovesBeforeDoubt)
        return false;
    const Sight sight = glance_();
    if (dice_.oneIn(2) || !isGame(sight.front()) || !tapOneOf(sight, {isPowerOn() ? "btn_prop" : "tips"}))
        player_.tap(visibleSize().middle());
    return false;
}

void CheckUp::leaveFrontLayer(const Sight& sight) {
    if (sight.front() == "QuitLayer")
        return player_.back();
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
        dice_.oneIn(2) ? player_.back() : player_.tap(player_.anywhere());
    else
        player_.tap(dice_.pick(buttons));
}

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
