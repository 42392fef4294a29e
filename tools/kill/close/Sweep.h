// Closes the game at moments after an action, as a player would close the window, and holds what the next
// start finds to what the player owned with none of the action or with all of it. Every run is a child
// process with a folder of its own, so the caller must not have run the game.
#pragma once

#include "Actions.h"

#include <map>
#include <optional>

namespace closetest {

// What the player owns, field by field, as a start finds it.
using Holdings = std::map<std::string, std::string>;

struct Verdict {
    double moment = 0;
    // Empty when the start found the action not begun or whole.
    std::string fault;
    // "never", "whole" or empty.
    std::string found;
};

struct Report {
    std::string fault;
    Holdings never;
    Holdings whole;
    std::vector<Verdict> verdicts;
};

class Sweep {
public:
    Sweep(std::string assetsFolder, int jobs) : assetsFolder_(std::move(assetsFolder)), jobs_(jobs) {}

    // Throws std::runtime_error when the action cannot be played.
    Report run(const Action& action, const std::vector<double>& moments) const;

private:
    // A close before the deciding input, after it, or once all that it sets going is over.
    struct Close {
        std::optional<double> after;
        bool whole = false;
    };
    struct Outcome {
        std::string error;
        Holdings holdings;
        int moves = Plan::kRehearsal;
    };

    // Runs them in as many children at a time as there are jobs.
    std::vector<Outcome> inChildren(const Action& action, const Plan& plan,
                                    const std::vector<Close>& closes) const;
    Outcome playAndClose(const Action& action, Plan plan, const Close& close,
                         const std::string& folder) const;

    std::string assetsFolder_;
    int jobs_;
};

// The fields in which they differ, with both values.
std::string differences(const Holdings& found, const Holdings& expected);
// The fields that have changed, from what to what.
std::string changes(const Holdings& before, const Holdings& after);
// Empty when `whole` differs from `never` as the action says.
std::string unlikeWhole(const Action& action, const Holdings& never, const Holdings& whole);

} // namespace closetest
