// The kill test's judge, on frames made by hand: a charge must be saved with the game it was used on, and a
// result counted in the frame that decides it.
#include "Judge.h"
#include "Progress.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using killtest::Frame;

using killtest::Progress;

// The save is a token for the content of the saved game: two frames with the same one had no save
// between them. The bombs are the last of the three powers.
Frame frame(const char* save, int bombs, int days = 0, const char* result = "") {
    return {std::string("SaveGame.data ") + save + " preferences.xml 1 ",
            Progress{.coins = 100, .powers = {1, 1, bombs}, .days = days, .event = 1, .jigsaw = 1}.text(),
            result};
}

Frame purse(int coins, int owed) {
    return {"", Progress{.coins = coins, .owed = owed, .powers = {1, 1, 1}, .event = 1, .jigsaw = 1}.text()};
}

TEST(Judge, HoldsACountToTheFrameThatSavesWhatItWasFor) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        std::string gap;
        int frame;
    };
    // In the second case the bombs fall from 2 to 1 in frame 1 while the save is still "a", so the
    // gap is in frame 1, although frame 2 saves the blast. For prizes, 30 owed may become 0 only
    // as the coins go from 100 to 130; a rise to 120 with the 30 still owed is other income.
    const Case cases[] = {
        {"a bomb with its blast", {frame("a", 2), frame("b", 1), frame("b", 1)}, "", 0},
        {"a bomb before its blast", {frame("a", 2), frame("a", 1), frame("b", 1)}, "classic bomb", 1},
        {"a bomb never blasted", {frame("a", 2), frame("a", 2), frame("a", 1)}, "classic bomb", 2},
        {"a game saved without a charge", {frame("a", 2), frame("b", 2)}, "", 0},
        {"a day counted with its win", {frame("a", 1, 3), frame("b", 1, 4, "won challenge")}, "", 0},
        {"a day counted later",
         {frame("a", 1, 3), frame("b", 1, 3, "won challenge"), frame("b", 1, 4, "won challenge")},
         "challenge win",
         1},
        {"a loss, which counts nothing", {frame("a", 1, 3), frame("b", 1, 3, "lost classic")}, "", 0},
        {"a prize paid", {purse(100, 30), purse(130, 0)}, "", 0},
        {"a prize let go", {purse(100, 30), purse(100, 0)}, "classic reward", 1},
        {"a prize paid and still owed", {purse(100, 30), purse(130, 30)}, "classic reward", 1},
        {"other coins while a prize is owed", {purse(100, 30), purse(120, 30)}, "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<killtest::Ruling> rulings = killtest::judge("classic", test.frames);
        if (test.gap.empty()) {
            // The message is built only when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(rulings.empty()) << rulings.front().detail;
            continue;
        }
        // An assertion, since the lines below index the first ruling; a failure here ends the test
        // and skips the remaining cases.
        ASSERT_EQ(rulings.size(), 1u);
        EXPECT_EQ(rulings[0].gap, test.gap);
        EXPECT_EQ(rulings[0].frame, test.frame);
    }
}

} // namespace
