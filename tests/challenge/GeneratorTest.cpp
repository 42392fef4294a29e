/*
 * Runs the level generator as a separate program and compares its table with the packaged one, so
 * a change to either that breaks their match is noticed.
 */
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

bool givesPackagedTable(const std::string& options) {
    const TempFolder folder;
    const std::string table = folder.path("table");
    // `options` follows the path directly, so it has to begin with a space.
    const ShellResult made = runShell("./plankor-levels challenge --out " + table + options);
    EXPECT_EQ(made.exitCode, 0) << made.errors;
    return runShell("cmp assets/db/DailyChallenge.txt " + table).exitCode == 0;
}

TEST(Generator, ThePackagedDaysAreThoseOfTheDefaultSeed) {
    EXPECT_TRUE(givesPackagedTable(""));
    EXPECT_FALSE(givesPackagedTable(" --seed 7"));
}

} // namespace
