// What the player wins, watches a video for or pays for, each reached by touches from the home screen. An
// action stops just before its deciding input: a tap, the drop of a piece or a bomb, or the report that a
// video was watched; `decide` gives that input and returns in the frame that follows it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace drive {
class Driver;
}
namespace tour {
class Visitor;
}

namespace closetest {

// A game that must be played for a while to get there is played by a number of moves that a rehearsal
// counts once: the moves before the one that decides.
struct Plan {
    // None yet: play to the end of the game, and count.
    static constexpr int kRehearsal = -1;
    int moves = kRehearsal;
};

// Where the player looks, after a start, for what the action brought.
enum class Look { Home, Classic, Challenge, Event };

struct Action {
    const char* name;
    Look look;
    void (*reach)(tour::Visitor&, Plan&);
    void (*decide)(tour::Visitor&, const Plan&);
    // What the whole action changes of what the player owns, compared with none of it: "coins+150",
    // "bombs-1", "games+" (it rises), "game~" (it changes).
    std::vector<const char*> whole;
    // The number of moves comes from a rehearsal.
    bool rehearsed = false;
    // Only the player's own hand is in it, and a close must find the action not begun.
    bool decidesNothing = false;
    // Before the first start, after the player's usual keys.
    void (*setUp)(drive::Driver&) = nullptr;
    // From this moment on the player is owed all of it, and a close must not find it undone: a video that
    // has been watched, or a level whose last piece is in.
    std::optional<double> owedFrom;
};

std::span<const Action> actions();

// Seconds after the deciding input.
std::span<const double> moments();

} // namespace closetest
