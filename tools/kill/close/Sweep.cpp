/*
 * Plays an action in child processes, closes the game at a different point in each, starts it
 * again and compares what the player then owns. Sweep::run rehearses the action if its moves must
 * be counted, then has inChildren fork one child for each close. A child runs playAndClose and
 * sends its holdings as text through a pipe; the parent decodes them into the slot of that close.
 * A close passes if the start finds none of the action or all of it, save that an action already
 * owed must not be missing; unlikeWhole checks separately that the uninterrupted action brings
 * what its table entry promises.
 */
#include "Sweep.h"

#include "Findings.h"
#include "Progress.h"
#include "Scripts.h"
#include "activity/ActivityConfigMgr.h"
#include "activity/ActivityGameData.h"
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "bot/Games.h"
#include "challenge/DailyChallengeMgr.h"
#include "common/ScratchFolder.h"
#include "drive/Game.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "tour/Visitor.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

using namespace engine;

namespace closetest {

namespace {

// Long enough for every animation, delay and callback that an action sets going.
constexpr double kWholeSeconds = 20;
// Time for the mode's game to open and for the start to settle what it found, before gameFound
// reads it.
constexpr double kLookSeconds = 3;

// Puts a day's game on one line. Only full or empty counts for a cell, so 0, 2, 0 reads as .#.
// before it is hashed. The children are forks of one program, so equal boards give them equal
// hashes.
std::string describeDay(const ChallengeInfo* game) {
    if (!game)
        return "none";
    std::string cells;
    for (const int cell : game->board)
        cells += cell ? '#' : '.';
    return format("score %d board %zx", game->score, std::hash<std::string>()(cells));
}

// As the player would look: the game of the mode is opened, which is where a start settles what it found.
std::string lookAtGame(tour::Visitor& v, Look look) {
    // A button that does not lead to a GameLayer gives kNoGame, which is a finding to compare and
    // not an error.
    const auto open = [&](const char* button) {
        v.tap(button);
        v.driver.wait(kLookSeconds);
        return v.sees("GameLayer") ? killtest::gameFound() : std::string(killtest::kNoGame);
    };
    // Home opens no game, so this field reads the same in each run and the other holdings decide.
    switch (look) {
    case Look::Home: return "not looked at";
    case Look::Classic: return open("btn_play");
    case Look::Challenge: return open("btn_challenge");
    case Look::Event:
        v.tap("btn_events");
        v.waitFor("ActivityHomeLayer");
        v.driver.wait(1);
        return open("btn_play");
    }
    return {};
}

// The look comes first, because opening the game can itself settle a result; the numbers below are
// read after that.
Holdings holdingsFound(tour::Visitor& v, Look look) {
    Holdings found;
    try {
        // A Refusal becomes the text of this field and the reading goes on, so that run can set it
        // against the other outcomes. Other exceptions pass on to playAndClose.
        found["game"] = lookAtGame(v, look);
    } catch (const drive::Refusal& refusal) {
        found["game"] = std::string("cannot be looked at: ") + refusal.what();
    }
    const GameData& data = *GameData::getInstance();
    const GameShopData& shop = *GameShopData::getInstance();
    const DailyChallengeMgr& challenges = *DailyChallengeMgr::getInstance();
    const ActivityConfigMgr& event = *ActivityConfigMgr::getInstance();
    const killtest::Progress progress = killtest::progressNow();
    // Numbers are kept as text, so that all fields compare alike and travel through the pipe as
    // they are.
    const auto number = [&](const char* field, long value) { found[field] = std::to_string(value); };
    number("coins", progress.coins);
    number("coins owed", progress.owed);
    number("rotate", progress.powers[0]);
    number("refresh", progress.powers[1]);
    number("bombs", progress.powers[2]);
    number("stars", data.getStarNum());
    number("best", progress.best);
    number("games", progress.games);
    number("revives", data.getUseReviveTimes());
    number("days", progress.days);
    number("cups", progress.cups);
    const ChallengeDate today = ChallengeDate::today();
    found["challenge game"] = describeDay(
        challenges.getGameChallengeInfo(DailyChallengeMgr::date_to_key(today.year, today.month, today.day)));
    number("event", progress.event);
    // Adds up the sizes of the sets: sets of 3 and 2 badges give 5.
    long badges = 0;
    for (const std::vector<int>& set : event.getAllBadgeInfo())
        badges += std::ssize(set);
    number("badges", badges);
    // Stored as 0 or 1, so "event cache~" holds when a cache appears or goes.
    number("event cache", ActivityGameData::getInstance()->hasCache());
    number("jigsaw", progress.jigsaw);
    number("hints", progress.hints);
    number("free spin day", store().getInt("LuckySpin_last_day"));
    number("video spins", store().getInt("LuckySpin_dailyCount"));
    // The coin packs and the powers, by the limits left of each.
    for (const int first : {10001, 20001})
        for (int id = first; shop.getShopItemByID(id).ID == id; ++id)
            found[format("shop %d", id)] =
                format("%d/%d", shop.getLimit(ShopLimit::Daily, id), shop.getLimit(ShopLimit::Total, id));
    return found;
}

// One line for each field. A field must hold no tab and neither part a line break, since decode
// splits each line at its first tab.
std::string encode(const Holdings& holdings) {
    std::string text;
    for (const auto& [field, value] : holdings)
        text += field + '\t' + value + '\n';
    return text;
}

// Reads to the end of the stream and passes over lines without a tab.
Holdings decode(std::istream& in) {
    Holdings holdings;
    for (std::string line; std::getline(in, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            holdings[line.substr(0, tab)] = line.substr(tab + 1);
    return holdings;
}

void writeAll(int file, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        // write may take only a part: if 60 of 100 bytes go out, the next call starts at byte 60.
        // An interrupted call adds nothing and is tried again; any other error ends the writing.
        const ssize_t count = write(file, text.data() + written, text.size() - written);
        if (count < 0 && errno != EINTR)
            return;
        written += std::max<ssize_t>(count, 0);
    }
}

// Ends when read returns 0, which a pipe does only once every copy of its write end is closed. An
// interrupted read is repeated; another error returns what has come so far.
std::string readAll(int file) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(file, buffer, sizeof buffer)) != 0;)
        if (count > 0)
            text.append(buffer, count);
        else if (errno != EINTR)
            break;
    return text;
}

std::optional<long> numberIn(const Holdings& holdings, const std::string& field) {
    const auto found = holdings.find(field);
    if (found == holdings.end())
        return std::nullopt;
    // stol stops at the first character that is not part of the number, so a shop field of "1/5"
    // counts as 1, the daily limit. The text must begin with a number, or stol throws.
    return std::stol(found->second);
}

} // namespace

Report Sweep::run(const Action& action, const std::vector<double>& moments) const {
    Plan plan;
    if (action.rehearsed) {
        // A Close with nothing set never reaches decide. The child plays with kRehearsal, and its
        // count comes back in moves.
        const Outcome rehearsal = inChildren(action, plan, {Close{}}).front();
        if (!rehearsal.error.empty() || rehearsal.moves < 0)
            throw std::runtime_error("the rehearsal failed: " + rehearsal.error);
        plan.moves = rehearsal.moves;
    }

    // The order of this list is the order of the outcomes: untouched first, then whole if there is
    // one, then the moments.
    std::vector<Close> closes{Close{}};
    if (!action.decidesNothing)
        closes.push_back({.whole = true});
    // 2 for most actions, and 1 for one that decides nothing.
    const std::size_t firstMoment = closes.size();
    for (const double moment : moments)
        closes.push_back({.after = moment});
    const std::vector<Outcome> outcomes = inChildren(action, plan, closes);
    // A run that failed has no holdings worth comparing, so the sweep ends before anything is
    // judged.
    for (const Outcome& outcome : outcomes)
        if (!outcome.error.empty())
            throw std::runtime_error(outcome.error);

    // For an action that decides nothing, firstMoment - 1 is 0, so whole is the same outcome as
    // never.
    Report report{.never = outcomes[0].holdings, .whole = outcomes[firstMoment - 1].holdings};
    report.fault = unlikeWhole(action, report.never, report.whole);
    for (std::size_t index = 0; index < moments.size(); ++index) {
        const Holdings& found = outcomes[firstMoment + index].holdings;
        Verdict verdict{.moment = moments[index]};
        // Tested before the plain "never", which would otherwise accept a lost reward. With
        // owedFrom at 0.1, finding nothing passes at 0.05 and is a fault from 0.1 on.
        if (found == report.never && action.owedFrom && moments[index] >= *action.owedFrom)
            verdict.fault = "the start found none of it, though it was owed";
        else if (found == report.never)
            verdict.found = "never";
        else if (found == report.whole)
            verdict.found = "whole";
        else if (action.decidesNothing)
            verdict.fault = "found" + differences(found, report.never);
        else
            verdict.fault = "against none of it:" + differences(found, report.never) +
                            "\n      against all of it:" + differences(found, report.whole);
        report.verdicts.push_back(verdict);
    }
    return report;
}

// Keeps at most jobs_ children going: with 4, the fifth close starts when one of the first four is
// gone. Children may finish in any order; the index kept with each pid puts its answer in the
// right place.
std::vector<Sweep::Outcome> Sweep::inChildren(const Action& action, const Plan& plan,
                                              const std::vector<Close>& closes) const {
    const ScratchFolder scratch;
    std::vector<Outcome> outcomes(closes.size());
    std::map<pid_t, std::pair<std::size_t, int>> running;
    for (std::size_t next = 0; next < closes.size() || !running.empty();) {
        if (next < closes.size() && std::ssize(running) < jobs_) {
            int pipeEnds[2];
            if (pipe(pipeEnds) != 0)
                throw std::runtime_error("cannot make a pipe");
            // Empties the output buffers before the fork, so that the child does not carry a copy
            // of text still to be printed.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0)
                throw std::runtime_error("cannot start a process");
            if (child == 0) {
                close(pipeEnds[0]);
                const Outcome outcome =
                    playAndClose(action, plan, closes[next], scratch.path(std::to_string(next)));
                writeAll(pipeEnds[1], format("moves %d\nerror %s\n", outcome.moves, outcome.error.c_str()) +
                                          encode(outcome.holdings));
                // Leaves without destructors or exit handlers, so the child does not run the
                // cleanup of scratch, which the parent and the other children still use.
                _exit(0);
            }
            // The parent must give up its write end, or readAll would never see the end of the
            // pipe. Doing so before the next fork also keeps later children from inheriting it.
            close(pipeEnds[1]);
            running[child] = {next++, pipeEnds[0]};
            continue;
        }
        // A child's answer is small enough to wait in the pipe until it is gone.
        int status = 0;
        // Takes whichever child ends first and removes its entry. Each child that wait can return
        // must be in running, so the caller must have no others.
        const auto [index, file] = running.extract(wait(&status)).mapped();
        std::istringstream answer(readAll(file));
        close(file);
        Outcome& outcome = outcomes[index];
        std::string line;
        // A child that died before it answered leaves the pipe empty, and the first read fails.
        // ignore steps over the line break after the number.
        if (!(answer >> line >> outcome.moves) || line != "moves" || !answer.ignore() ||
            !std::getline(answer, line) || !line.starts_with("error")) {
            outcome.error = format("a run of %s died, with status %d", action.name, status);
            continue;
        }
        // Skips "error " with its space, 6 characters; a run without an error leaves an empty
        // string. Everything after this line is holdings.
        outcome.error = line.substr(std::min<std::size_t>(line.size(), 6));
        outcome.holdings = decode(answer);
    }
    return outcomes;
}

// The child leaves without a clean exit of its own: the close is the driver's stop.
Sweep::Outcome Sweep::playAndClose(const Action& action, Plan plan, const Close& close,
                                   const std::string& folder) const {
    // The plan is this run's own copy, so a rehearsal's count reaches the parent only through
    // moves.
    Outcome outcome;
    try {
        drive::Driver driver(drive::theGame(), folder, assetsFolder_);
        killtest::setUpDevice(driver);
        killtest::setUpPlayer(driver);
        if (action.setUp)
            action.setUp(driver);
        bot::launch(driver);
        tour::Visitor player(driver);
        action.reach(player, plan);
        outcome.moves = plan.moves;
        // With neither set, the game is closed where reach left it, just before the deciding
        // input.
        if (close.after || close.whole) {
            action.decide(player, plan);
            driver.wait(close.whole ? kWholeSeconds : *close.after);
        }
        driver.stop();
        // The second start uses the same driver and folder, so it finds what the first one had
        // stored by the stop.
        bot::launch(driver);
        outcome.holdings = holdingsFound(player, action.look);
    } catch (const std::exception& failure) {
        // The text made by the inner format lives until the end of the whole expression, so its
        // c_str() is still valid when the outer format reads it.
        outcome.error = format("%s, %s: %s", action.name,
                               close.whole   ? "played whole"
                               : close.after ? format("closed %g s after", *close.after).c_str()
                                             : "closed before",
                               failure.what());
    }
    return outcome;
}

// Goes by the fields of expected. Coins of 100 where 250 are expected give " coins 100 (not
// 250);", and a field that was not found reads "nothing".
std::string differences(const Holdings& found, const Holdings& expected) {
    std::string text;
    for (const auto& [field, value] : expected) {
        const auto there = found.find(field);
        const std::string foundValue = there == found.end() ? "nothing" : there->second;
        if (foundValue != value)
            text += format(" %s %s (not %s);", field.c_str(), foundValue.c_str(), value.c_str());
    }
    return text;
}

// Tells what became of each field of after: coins that rise from 100 to 250 give " coins 100 to
// 250;", and equal values give no text.
std::string changes(const Holdings& before, const Holdings& after) {
    std::string text;
    for (const auto& [field, value] : after)
        if (const auto was = before.find(field); was == before.end() || was->second != value)
            text += format(" %s %s to %s;", field.c_str(),
                           was == before.end() ? "nothing" : was->second.c_str(), value.c_str());
    return text;
}

std::string unlikeWhole(const Action& action, const Holdings& never, const Holdings& whole) {
    std::string text;
    for (const std::string change : action.whole) {
        // "coins+150" splits into coins, + and 150, while "event cache~" leaves the amount empty.
        // The field must not contain any of the three signs itself.
        const std::size_t sign = change.find_first_of("+-~");
        const std::string field = change.substr(0, sign);
        const char kind = change[sign];
        const std::string amount = change.substr(sign + 1);
        bool holds = false;
        if (kind == '~') {
            // Compared as text, so this also serves fields that are not numbers, such as game.
            holds = never.contains(field) && whole.contains(field) && never.at(field) != whole.at(field);
        } else if (const auto before = numberIn(never, field), after = numberIn(whole, field);
                   before && after) {
            // Within this block change is the difference as a number; the message below uses the
            // string of the same name again.
            const long change = *after - *before;
            // Without an amount only the direction counts, so "coins+" accepts any rise. With one
            // it must match exactly: "bombs-1" holds for 2 to 1, but not for 2 to 0.
            holds = amount.empty() ? (kind == '+' ? change > 0 : change < 0)
                                   : change == (kind == '+' ? 1 : -1) * std::stol(amount);
        }
        if (!holds)
            text += format(" %s (%s to %s)", change.c_str(),
                           never.contains(field) ? never.at(field).c_str() : "nothing",
                           whole.contains(field) ? whole.at(field).c_str() : "nothing");
    }
    return text.empty() ? text : "the whole action does not bring" + text;
}

} // namespace closetest
