// One script with one seed. It is played once to its end, to learn the state after every frame; then any
// number of times to a death, after each of which a new process must find the state from just before or just
// after the frame that was cut short. Every run is a child process, so the caller must not have run the game.
#pragma once

#include "Judge.h"
#include "Scripts.h"
#include "common/ScratchFolder.h"

#include <atomic>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace killtest {

// Kills aimed at the time that follows a moment that the script passes.
struct Aim {
    std::string moment;
    double seconds = 1;
};

class Trial {
public:
    // Throws std::runtime_error when the script cannot be played, or does not pass the moment aimed at.
    Trial(const Script& script, std::uint32_t seed, std::string assetsFolder, std::optional<Aim> aim = {});
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;
    ~Trial();

    struct Verdict {
        // Empty when all is well.
        std::string fault;
        bool diedWhileSaving = false;
        bool comparedGame = false;
    };
    // Every other kill falls between two file operations; the rest fall anywhere in a frame.
    Verdict killOnce();
    // What the judge found in the frames of the script.
    const std::vector<Ruling>& rulings() const { return rulings_; }

private:
    struct State {
        int fileOperations = 0;
        std::string files;
        std::string progress;
        std::string game;
        std::string result;
        // The one that the script passed just before this frame, if any.
        std::string moment;
    };
    using Run = std::function<void(drive::Driver&)>;

    // Returns the child's wait status.
    int inChild(const Run& run) const;
    void play(drive::Driver& driver, const std::function<void(int frame)>& afterFrame) const;
    void playToDeath();
    void restart(drive::Driver& driver) const;
    Verdict judge(const State& found, int frame) const;
    // A result that the found progress counts, a classic game or a jigsaw level, must have brought the coins
    // that it brought in the script.
    std::string lostResult(const std::string& progress, int frame) const;
    void aim(const Aim& aim);
    // The game as it was last at rest, or is next, going from that frame by `step`.
    std::string gameAtRest(int frame, int step) const;

    // A child writes notes that the parent takes once it is gone. They go through memory, not the scratch
    // folder, whose file system may be slow to show the parent what the child wrote.
    void note(const State& state) const;
    std::vector<State> takeNotes() const;

    const Script& script_;
    std::uint32_t seed_;
    std::string assetsFolder_;
    ScratchFolder scratch_;
    std::mt19937 chance_;
    int kills_ = 0;
    // By frame, counted from the home screen.
    std::vector<State> states_;
    std::vector<Ruling> rulings_;
    // The frames in which kills fall.
    int firstFatalFrame_ = 0;
    int lastFatalFrame_ = 0;
    // The last frame that a child has completed, in memory that outlives it; -1 before the first.
    std::atomic<int>* lastFrame_;
    // A file in memory, shared with every child.
    int notes_;
};

} // namespace killtest
