/*
 * Plays a script once to its end in a child process and notes the state after every frame, then
 * plays it again and again, kills it at a random point and compares what a restarted game finds
 * with the frames around the death. This rests on the same seed giving the same frames, so that a
 * frame's number is enough to find its state in the first run. Two things cross between the
 * processes: a counter in shared memory, which holds the last frame reached, and a file in memory,
 * through which children hand over their notes. The parent empties that file after each reading.
 */
#include "Trial.h"

#include "Assassin.h"
#include "Findings.h"
#include "bot/Games.h"
#include "drive/Game.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "tour/Visitor.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

using namespace engine;

namespace killtest {

namespace {

// A few frames' worth of real time.
constexpr int kLongestDelayMicroseconds = 500;

// A shared mapping stays the same memory after a fork, so the parent can read the counter even
// though the child was killed. It starts at -1, which means that no frame has been reached.
std::atomic<int>* sharedCounter() {
    void* memory =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return new (memory) std::atomic<int>(-1);
}

int fileInMemory() {
    const int file = memfd_create("plankor-kill notes", MFD_CLOEXEC);
    if (file < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a file in memory");
    return file;
}

// Either neighbour will do, since a death between two frames may fall before or after the save.
// The text starts with a line break so that several can be joined into one fault.
std::string mismatch(const std::string& found, const std::string& before, const std::string& after) {
    if (found == before || found == after)
        return {};
    return "\n  found  " + found + "\n  before " + before + "\n  after  " + after;
}

// Of what progressFound tells: the coins, with those owed, and the results that have been counted: classic
// games that have ended and jigsaw levels that have been recorded as solved.
struct Tally {
    int coins = 0;
    int games = 0;
    int jigsawLevel = 0;

    // Each counted result raises the sum by one, so lostResult can use it to find the frame in
    // which a result was counted.
    int results() const { return games + jigsawLevel; }
};

// The fields marked %*d are read but neither stored nor counted, hence 4 and not 12.
Tally tallyOf(const std::string& progress) {
    int coins = 0, owed = 0, games = 0, jigsawLevel = 0;
    if (std::sscanf(progress.c_str(),
                    "coins %d+%d powers %*d/%*d/%*d best %*d games %d days %*d cups %*d event %*d jigsaw %d",
                    &coins, &owed, &games, &jigsawLevel) != 4)
        throw std::runtime_error("progress that cannot be read: " + progress);
    // Adding the debt makes 100+50 and 150+0 the same tally, so paying out what is owed does not
    // look like a change.
    return {coins + owed, games, jigsawLevel};
}

} // namespace

Trial::Trial(const Script& script, std::uint32_t seed, std::string assetsFolder, std::optional<Aim> aim)
    : script_(script), seed_(seed), assetsFolder_(std::move(assetsFolder)), chance_(seed),
      lastFrame_(sharedCounter()), notes_(fileInMemory()) {
    const int status = inChild([this](drive::Driver& driver) {
        // The moment is kept until the next frame is noted, which takes it and clears it, so it
        // marks just the first frame after the script passed it.
        std::string passed;
        listenForMoments([&](const char* moment) { passed = moment; });
        play(driver, [&](int frame) {
            note({assassin::fileOperations(), filesFound(), progressFound(), gameFound(), resultFound(),
                  std::exchange(passed, {})});
            *lastFrame_ = frame;
        });
    });
    if (status != 0)
        throw std::runtime_error("the script cannot be played");
    states_ = takeNotes();
    // Frames count from 0, so a counter at 99 must go with 100 notes. A difference would put every
    // later comparison in the wrong frame.
    if (std::ssize(states_) != *lastFrame_ + 1)
        throw std::runtime_error(
            format("the script played %d frames, but %zu were noted", *lastFrame_ + 1, states_.size()));
    // This has to be set before the aim, which only narrows it.
    lastFatalFrame_ = static_cast<int>(states_.size()) - 1;
    std::vector<Frame> frames;
    for (const State& state : states_)
        frames.push_back({state.files, state.progress, state.result});
    rulings_ = killtest::judge(script_.mode, frames);
    if (aim)
        this->aim(*aim);
}

// Limits the deaths to the frames from the first one marked with the moment to the given number of
// seconds later, cut off at the end of the script.
void Trial::aim(const Aim& aim) {
    const auto passed = std::ranges::find(states_, aim.moment, &State::moment);
    if (passed == states_.end())
        throw std::runtime_error("the script does not pass the moment " + aim.moment);
    firstFatalFrame_ = static_cast<int>(passed - states_.begin());
    lastFatalFrame_ =
        std::min(firstFatalFrame_ + static_cast<int>(aim.seconds / Stage::kFrameInterval), lastFatalFrame_);
}

Trial::~Trial() {
    munmap(lastFrame_, sizeof *lastFrame_);
    close(notes_);
}

Trial::Verdict Trial::killOnce() {
    playToDeath();
    // Frames are told apart by their number, so a run that went further than the first is no use.
    const int frame = *lastFrame_;
    if (frame < 0 || frame >= std::ssize(states_))
        throw std::runtime_error(
            format("the script did not go the same way twice: it died after frame %d of %zu", frame,
                   states_.size()));
    // This looks at the folder as the death left it, so it must come before the restart. A file
    // that the last frame's note does not name, such as one still being written under another
    // name, tells of a save that was under way.
    bool diedWhileSaving = false;
    for (const auto& file : std::filesystem::directory_iterator(scratch_.path("data")))
        diedWhileSaving |= states_[frame].files.find(file.path().filename()) == std::string::npos;

    const int status = inChild([this](drive::Driver& driver) { restart(driver); });
    // The notes are taken even when the restart failed, because taking them also empties the file
    // for the next trial.
    const std::vector<State> found = takeNotes();
    Verdict verdict =
        status == 0 && !found.empty() ? judge(found.front(), frame) : Verdict{"the restart failed"};
    if (!verdict.fault.empty())
        verdict.fault = format("killed after frame %d: %s", frame, verdict.fault.c_str());
    verdict.diedWhileSaving = diedWhileSaving;
    return verdict;
}

// The child leaves without a clean exit, which would save.
int Trial::inChild(const Run& run) const {
    // Anything still in stdio's buffers would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            drive::Driver driver(drive::theGame(), scratch_.path("data"), assetsFolder_);
            setUpDevice(driver);
            run(driver);
            _exit(0);
        } catch (const std::exception& failure) {
            logError("%s", failure.what());
            _exit(1);
        }
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

// Both the recording run and the fatal ones come through here, so that they do the same things in
// the same order and their frame numbers agree.
void Trial::play(drive::Driver& driver, const std::function<void(int frame)>& afterFrame) const {
    driver.setSeed(seed_);
    setUpPlayer(driver);
    bot::launch(driver);

    assassin::watch(scratch_.path("data"));
    int frame = 0;
    // Frame 0 is the state right after the launch, before the script has done anything. The
    // observer counts on from 1.
    afterFrame(frame);
    driver.setFrameObserver([&] { afterFrame(++frame); });
    tour::Visitor player(driver);
    script_.play(player);
}

void Trial::playToDeath() {
    const auto between = [this](int first, int last) {
        return std::uniform_int_distribution(first, last)(chance_);
    };
    // The operations that the fatal frames make.
    const int firstOperation = firstFatalFrame_ > 0 ? states_[firstFatalFrame_ - 1].fileOperations + 1 : 1;
    // If 40 operations were made before the first fatal frame and 43 by the end of the last, the
    // death falls on operation 41, 42 or 43.
    const int lastOperation = states_[lastFatalFrame_].fileOperations;
    // Kills take turns between a timer and a file operation. When the fatal frames make no
    // operation, as with 41 to 40, the timer is the only way.
    const bool byTimer = ++kills_ % 2 == 0 || firstOperation > lastOperation;
    const int fatalFrame = between(firstFatalFrame_, lastFatalFrame_);
    const int delay = between(0, kLongestDelayMicroseconds);
    // A distribution needs its lower bound not to exceed the upper one, so an empty range is
    // stretched to one value, which then goes unused.
    const int fatalOperation = between(firstOperation, std::max(firstOperation, lastOperation));

    // Each run starts from an empty folder, and the counter goes back to -1, so that a death
    // before frame 0 is not taken for the last frame of an earlier run.
    std::filesystem::remove_all(scratch_.path("data"));
    *lastFrame_ = -1;
    const int status = inChild([&](drive::Driver& driver) {
        if (!byTimer)
            assassin::strikeAtFileOperation(fatalOperation);
        play(driver, [&](int frame) {
            *lastFrame_ = frame;
            // The counter is set before the timer starts, so the fatal frame is on record however
            // short the delay.
            if (byTimer && frame == fatalFrame)
                assassin::strikeAfter(delay);
        });
        // The script may end before the timer does, as when the fatal frame is its last, and the
        // child must still be there to be killed.
        if (byTimer)
            pause();
    });
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the script did not go the same way twice");
}

void Trial::restart(drive::Driver& driver) const {
    // Opening the store is a run's first look at its folder.
    store();
    // The files are noted before the launch, which may write to them, and the progress after it,
    // when the game has loaded what it found.
    State found{.files = filesFound(), .game = kNoGame};
    bot::launch(driver);
    found.progress = progressFound();
    // The counter still holds the frame of the death, since a restart does not touch it. The game
    // is resumed only if there was one at rest on both sides of that frame; otherwise there may be
    // nothing to resume.
    if (script_.resume && gameAtRest(*lastFrame_, -1) != kNoGame &&
        gameAtRest(*lastFrame_ + 1, 1) != kNoGame) {
        tour::Visitor player(driver);
        script_.resume(player);
        found.game = "resumed " + gameFound();
    }
    note(found);
}

Trial::Verdict Trial::judge(const State& found, int frame) const {
    const State& before = states_.at(frame);
    // The last frame has none after it and stands in for its own successor: with 100 states, frame
    // 99 is compared with itself.
    const State& after = states_[std::min<std::size_t>(frame + 1, states_.size() - 1)];
    // Files and progress are compared separately, so one may match the frame before and the other
    // the frame after.
    Verdict verdict{mismatch(found.files, before.files, after.files) +
                    mismatch(found.progress, before.progress, after.progress)};
    verdict.fault += lostResult(found.progress, frame);
    verdict.comparedGame = found.game != kNoGame;
    if (verdict.comparedGame)
        verdict.fault +=
            mismatch(found.game, "resumed " + gameAtRest(frame, -1), "resumed " + gameAtRest(frame + 1, 1));
    return verdict;
}

// The count and the coins of a result must be one commit, or the coins be owed, so that whatever the
// moment of death the coins come with the count. A result's coins are those that the script holds once it is
// done with the result: as it passes its next moment, or at its end. A death after that moment is left to the
// comparison with the frames around it, since the script may have spent coins since.
std::string Trial::lostResult(const std::string& progress, int frame) const {
    const Tally found = tallyOf(progress);
    const Tally start = tallyOf(states_.front().progress);
    if (found.results() <= start.results())
        return {};
    // The first frame with the same number of results as the restarted game is the one in which
    // the script counted the latest of them.
    const auto counted = std::ranges::find_if(
        states_, [&](const State& state) { return tallyOf(state.progress).results() == found.results(); });
    if (counted == states_.end())
        return {};
    // The search starts one frame later, so a moment noted in the counting frame itself does not
    // end the result's time.
    const auto onward =
        std::find_if(counted + 1, states_.end(), [](const State& state) { return !state.moment.empty(); });
    if (frame >= onward - states_.begin())
        return {};
    // Say a game is counted in frame 300 and the next moment is noted in frame 420. A death in
    // frames up to 419 must then show the coins of frame 419; if that is 2025 and the restart has
    // 2000, the reward was lost.
    const Tally settled = tallyOf(std::prev(onward)->progress);
    if (settled.coins == found.coins)
        return {};
    // The record is the level after the one solved.
    const std::string result = found.jigsawLevel > start.jigsawLevel
                                   ? format("jigsaw level %d is recorded as solved", found.jigsawLevel - 1)
                                   : format("game %d is counted", found.games);
    return format("\n  %s with %d coins, but the script had %d", result.c_str(), found.coins, settled.coins);
}

// Walks from the frame in the given direction, -1 or 1, past the frames in which the game is in
// motion. If frames 5 and 6 are in motion, a death in frame 5 is compared with the games of frames
// 4 and 7. Running off either end gives kNoGame.
std::string Trial::gameAtRest(int frame, int step) const {
    for (; frame >= 0 && frame < std::ssize(states_); frame += step)
        if (states_[frame].game != kInMotion)
            return states_[frame].game;
    return kNoGame;
}

// The child shares the file's offset with the parent, which leaves it alone until the child is gone.
void Trial::note(const State& state) const {
    // A state takes six lines, in the order in which takeNotes reads them, so no field may contain
    // a line break.
    const std::string text =
        format("%d\n%s\n%s\n%s\n%s\n%s\n", state.fileOperations, state.files.c_str(), state.progress.c_str(),
               state.game.c_str(), state.result.c_str(), state.moment.c_str());
    // A write may take only part of the text, and one that a signal interrupts adds nothing and is
    // tried again.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(notes_, text.data() + written, text.size() - written);
        if (count < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot note a state");
        written += std::max<ssize_t>(count, 0);
    }
}

std::vector<Trial::State> Trial::takeNotes() const {
    std::string text;
    char buffer[1 << 16];
    for (off_t offset = 0;;) {
        // Reading at an offset of its own leaves the file's shared offset alone.
        const ssize_t count = pread(notes_, buffer, sizeof buffer, offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        text.append(buffer, count);
        offset += count;
    }
    // Cutting the file does not move the offset. Without the seek the next child would write at
    // the old place and leave a gap of zero bytes in front of its notes.
    if (ftruncate(notes_, 0) != 0 || lseek(notes_, 0, SEEK_SET) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot empty the notes");

    std::istringstream notes(text);
    std::vector<State> states;
    // Reading the number stops before its line break, which ignore then drops; otherwise the first
    // getline would return an empty line and shift all the fields by one.
    for (State state; notes >> state.fileOperations && notes.ignore(); states.push_back(state))
        for (std::string* line : {&state.files, &state.progress, &state.game, &state.result, &state.moment})
            std::getline(notes, *line);
    return states;
}

} // namespace killtest
