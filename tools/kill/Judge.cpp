/*
 * Compares each noted frame with the one before it and makes a ruling where a change that belongs
 * in one frame is split over several or lost. The three checks add to one shared list,
 * independently of each other, so rulings come grouped by check and not sorted by frame. The
 * checks on charges and results also search the later frames, so that a ruling can say when the
 * missing half came, if ever.
 */
#include "Judge.h"

#include "Progress.h"

#include "engine/core/Log.h"

#include <map>
#include <sstream>

using engine::format;

namespace killtest {

namespace {

// The order is that of Progress::powers, since one index serves both. The words also end a
// ruling's gap, such as "classic bomb", which KnownGaps.cpp matches letter for letter.
constexpr const char* kPowers[] = {"rotate", "refresh", "bomb"};

// The saved games, by file name: the classic game, the days of the challenge and the event level.
std::map<std::string, std::string> savedGames(const std::string& files) {
    std::map<std::string, std::string> games;
    std::istringstream list(files);
    for (std::string name, digest; list >> name >> digest;)
        if (name == "SaveGame.data" || name == "EventSave.data" || name.starts_with("challenge2"))
            games[name] = digest;
    return games;
}

// The first frame from `start` on that passes the test, or -1.
int firstFrom(const std::vector<Frame>& frames, int start, const auto& test) {
    for (int frame = start; frame < std::ssize(frames); ++frame)
        if (test(frame))
            return frame;
    return -1;
}

std::string whenFound(int frame) {
    return frame < 0 ? "never" : format("in frame %d", frame);
}

void judgeCharges(const std::string& mode, const std::vector<Frame>& frames, std::vector<Ruling>& rulings) {
    for (int frame = 1; frame < std::ssize(frames); ++frame) {
        const Progress before = Progress::read(frames[frame - 1].progress),
                       after = Progress::read(frames[frame].progress);
        // Comparing the maps makes a game file that appears or vanishes count as a save, like one
        // with a new digest. It reads the frame before, so `at` must be 1 or more.
        const auto gameSavedIn = [&](int at) {
            return savedGames(frames[at - 1].files) != savedGames(frames[at].files);
        };
        for (std::size_t power = 0; power < std::size(kPowers); ++power) {
            // If rotate goes from 3 to 2 in frame 12 and the game file changes only in frame 15,
            // the ruling is for frame 12 and says "saved in frame 15".
            if (after.powers[power] >= before.powers[power] || gameSavedIn(frame))
                continue;
            const int saved = firstFrom(frames, frame + 1, gameSavedIn);
            rulings.push_back({format("%s %s", mode.c_str(), kPowers[power]), frame,
                               format("a %s is charged, and the game it was used on is saved %s",
                                      kPowers[power], whenFound(saved).c_str())});
        }
    }
}

void judgeResults(const std::vector<Frame>& frames, std::vector<Ruling>& rulings) {
    struct Counted {
        const char* result;
        const char* gap;
        int Progress::*count;
    };
    constexpr Counted kCounted[] = {{"won challenge", "challenge win", &Progress::days},
                                    {"won event", "event win", &Progress::event},
                                    {"solved jigsaw", "jigsaw solve", &Progress::jigsaw}};
    for (int frame = 1; frame < std::ssize(frames); ++frame) {
        // The same result may be noted in many frames in a row, and only the first of them is
        // judged.
        if (frames[frame].result.empty() || frames[frame].result == frames[frame - 1].result)
            continue;
        for (const Counted& counted : kCounted) {
            if (frames[frame].result != counted.result)
                continue;
            // The count just before the decision is the mark to beat, in this frame and in the
            // later ones.
            const int before = Progress::read(frames[frame - 1].progress).*counted.count;
            const auto countedIn = [&](int at) {
                return Progress::read(frames[at].progress).*counted.count > before;
            };
            if (countedIn(frame))
                continue;
            rulings.push_back({counted.gap, frame,
                               format("%s, and counted %s", counted.result,
                                      whenFound(firstFrom(frames, frame + 1, countedIn)).c_str())});
        }
    }
}

// Coins that are owed go into the purse in one frame: neither lost on the way nor owed still once paid.
void judgeDebts(const std::string& mode, const std::vector<Frame>& frames, std::vector<Ruling>& rulings) {
    for (int frame = 1; frame < std::ssize(frames); ++frame) {
        const Progress before = Progress::read(frames[frame - 1].progress),
                       after = Progress::read(frames[frame].progress);
        // With 50 owed before, 0 after and an unchanged purse, paid is 0 and 50 are let go. If the
        // debt stays at 50 while the purse gains 50, the second case reports it.
        const int paid = after.coins - before.coins;
        std::string detail;
        if (after.owed < before.owed && paid < before.owed - after.owed)
            detail = format("%d coins owed are let go, and %d paid", before.owed - after.owed, paid);
        else if (before.owed > 0 && after.owed == before.owed && paid == before.owed)
            detail = format("%d coins owed are paid, and still owed", paid);
        if (!detail.empty())
            rulings.push_back({mode + " reward", frame, detail});
    }
}

} // namespace

std::vector<Ruling> judge(const std::string& mode, const std::vector<Frame>& frames) {
    std::vector<Ruling> rulings;
    judgeCharges(mode, frames, rulings);
    judgeResults(frames, rulings);
    judgeDebts(mode, frames, rulings);
    return rulings;
}

} // namespace killtest
