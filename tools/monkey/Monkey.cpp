/*
 * Runs the game in stretches of random acts, each closed by a full check-up. An act glances at the
 * screen, renews the mood if it has run out, and then either misbehaves or behaves as the mood's
 * percentages decide. glance() does the bookkeeping for all of them: it restarts a game that has
 * ended, notes what is new in the diary and throws Fault for a broken promise. Time is counted in
 * the phone's frames, not in acts.
 */
#include "monkey/Monkey.h"

#include "app/GameData.h"
#include "app/GameShopData.h"
#include "bot/Bot.h"
#include "drive/Driver.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "jigsaw/JigsawGameData.h"
#include "monkey/Owner.h"

using namespace engine;

namespace monkey {

namespace {

constexpr int kShortestLeash = 2'000;
constexpr int kLongestLeash = 12'000;

void checkPromises(const Sight& sight) {
    // Judged only when home is the sole layer; while another layer is still there, the loop may
    // belong to it.
    if (mixer().loopsPlaying() > 0 && sight.shows("HomeLayer") && sight.layers.size() == 1)
        throw Fault("a looping sound has followed the player home");
    if (!missingAssets().empty())
        throw Fault("missing " + missingAssets().front());
    const GameData& data = *GameData::getInstance();
    const std::pair<const char*, int> counts[] = {{"coins", GameShopData::getInstance()->coinNumber()},
                                                  {"rotate powers", data.getRotateNum()},
                                                  {"refresh powers", data.getRefreshNum()},
                                                  {"bombs", data.getBombNum()},
                                                  {"stars", data.getStarNum()},
                                                  {"points", data.getCurScoreNum()},
                                                  {"hints", JigsawGameData::getInstance()->getTipsItemNum()}};
    // The first negative count is thrown with its value, such as "-1 bombs".
    for (const auto& [name, count] : counts)
        if (count < 0)
            throw Fault(format("%d %s", count, name));
}

} // namespace

// The phone draws from dice_ in its constructor, and the player is given the phone, so the members
// must stay declared in the order dice_, diary_, phone_, player_.
Monkey::Monkey(drive::Driver& driver, std::uint32_t seed)
    : driver_(driver), dice_(seed), phone_(driver, dice_, diary_), player_(driver, phone_, dice_, diary_) {}

std::string Monkey::inventOwner() {
    // The qualified name is needed: the bare one would find this member and not the free function.
    // It draws from the same dice, so the owner too follows from the seed.
    return monkey::inventOwner(driver_, dice_);
}

void Monkey::run(long frames) {
    const long end = frameCount() + frames;
    while (frameCount() < end) {
        // The last stretch is cut short at the end, which is tested only between acts, so a run
        // can overshoot. Check-ups spend frames of the same budget.
        const long next = std::min(end, frameCount() + dice_.between(kShortestLeash, kLongestLeash));
        while (frameCount() < next) {
            act();
            // Before later mischief happens to undo a lock.
            if (dice_.oneIn(40) && isGame(glance().front()))
                beginCheckUp().canPlayOn();
        }
        checkUp();
    }
}

void Monkey::checkUp() {
    diary_.note("check-up");
    CheckUp check = beginCheckUp();
    // The game on the screen has to be judged before the next call leaves it for home.
    check.canPlayOn();
    check.canGetHomeAndPlay();
}

CheckUp Monkey::beginCheckUp() {
    // Looking through the monkey's own glance() keeps restarts, diary and promises working during
    // a check-up. The lambda holds this, so the CheckUp must not outlive the monkey.
    return {phone_, player_, dice_, diary_, [this] { return glance(); }};
}

void Monkey::act() {
    const Sight sight = glance();
    // The first act always chooses a mood, because until starts at 0.
    if (frameCount() >= mood_.until)
        changeMood();
    // The game takes no touch while another finger is down.
    if (dice_.oneIn(4))
        player_.liftAllFingers();
    if (chance(mood_.mischief))
        misbehave(dice_.oneIn(4) ? 1 : 0);
    else
        behave(sight);
    // The inner draw is made even when another entry is picked. A pause of 0 puts two acts into
    // the same frame.
    phone_.frames(dice_.pick({0, 1, 2, 4, 8, 16, dice_.between(0, 60)}));
}

Sight Monkey::glance() {
    if (!driver_.isRunning() || driver_.hasQuit())
        phone_.restart();
    const Sight sight = Sight::now();
    noteArrivals(sight);
    // The splash has yet to load the counts.
    if (!sight.shows("SplashLayer"))
        checkPromises(sight);
    return sight;
}

void Monkey::noteArrivals(const Sight& sight) {
    // A layer counts as reached when the last glance did not have it: staying adds nothing, coming
    // back adds one. So layers_ may be replaced only after both comparisons.
    for (const std::string& layer : sight.layers)
        if (std::ranges::count(layers_, layer) == 0)
            diary_.note("reached " + layer);
    // The dialog stack allows it, but a result that comes twice is worth a look.
    if (!sight.doubled.empty() && sight.layers != layers_)
        diary_.note("doubled " + sight.doubled);
    layers_ = sight.layers;

    // Without a GameLayer the state counts as Playing. That resets gameHadEnded_, so each ending
    // is noted once, however many glances see it.
    const bot::State state = sight.shows("GameLayer") ? bot::Bot::state() : bot::State::Playing;
    const bool ended = state != bot::State::Playing;
    if (ended && !gameHadEnded_)
        diary_.note((state == bot::State::Won ? "won " : "lost ") + boardMode());
    gameHadEnded_ = ended;
}

void Monkey::changeMood() {
    using enum Player::Skill;
    mood_ = {.skill = dice_.pick({Careful, Careful, Casual, Careless, Careless}),
             .mischief = dice_.pick({2, 10, 30, 70}),
             .buttonsInGame = dice_.pick({0, 3, 10, 50}),
             .until = frameCount() + dice_.between(300, 3'000)};
    phone_.changeWeather();
}

void Monkey::behave(const Sight& sight) {
    if (isGame(sight.front()) && !chance(mood_.buttonsInGame)) {
        // The misdeeds happen while finger 0 holds the piece, hence finger 1. At 70 percent
        // mischief there are 70 / 30, or about 2.3, in an average drag; at 2 percent there is
        // hardly one.
        player_.move(mood_.skill, [this] {
            while (chance(mood_.mischief))
                misbehave(1);
        });
        return;
    }
    const std::vector<Sight::Button> buttons = sight.frontButtons();
    // A restart is dear, and comes often enough by accident.
    if (sight.front() == "QuitLayer" && !dice_.oneIn(10))
        return player_.back();
    if (buttons.empty())
        return phone_.frames(10);
    const Sight::Button& button = leastTapped(buttons);
    lastTap_ = button.box.middle();
    player_.tap(button);
}

// The less used of two, which draws the monkey toward what it has not seen.
const Sight::Button& Monkey::leastTapped(const std::vector<Sight::Button>& buttons) {
    // This key must match what Player::tap() notes for a button, or every count would be 0.
    const auto taps = [this](const Sight::Button& button) {
        return diary_.count("tap " + button.layer + ' ' + button.name);
    };
    // Both draws may hit the same button, and a tie goes to the first. Among three buttons the
    // least used is tapped in 5 of 9 cases, not in 3.
    const Sight::Button& first = dice_.pick(buttons);
    const Sight::Button& second = dice_.pick(buttons);
    return taps(second) < taps(first) ? second : first;
}

} // namespace monkey
