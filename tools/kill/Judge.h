// A judge of what the player owns, frame by frame, in a script that has been played to its end. Whatever
// the moment of a death, the saves must hold all of a charge or none of it, and all of a result or none:
// - a power that is charged is charged in the frame that saves the game it was used on;
// - a result that the game has decided (a day won, an event level won, a jigsaw level solved) is counted
//   in the frame that decides it;
// - coins that are owed (an event level's prize) are paid in the frame that clears the debt, and only then.
// The kill test checks that a start finds one of the frames around a death; this checks those frames.
#pragma once

#include <string>
#include <vector>

namespace killtest {

// One frame of a script, as it was noted: the digests of the files, the progress and the result.
struct Frame {
    std::string files;
    std::string progress;
    std::string result;
};

struct Ruling {
    // What was found, by mode and what was done or decided, such as "classic bomb" or "challenge win".
    std::string gap;
    int frame = 0;
    std::string detail;
};

// `mode` names the script's, for the charges.
std::vector<Ruling> judge(const std::string& mode, const std::vector<Frame>& frames);

} // namespace killtest
