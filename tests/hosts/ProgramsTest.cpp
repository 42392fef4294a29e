/*
 * Runs the built programs through a shell and judges them by exit status, output and error text. A
 * bad option, an unusable folder or an absent display must end in status 2 with a complaint. Each
 * test has a temporary folder of its own, which the programs get as their home or data folder.
 */
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(ProgramsTest, WhatIsWrongIsSaidInOneLine) {
    const TempFolder folder;
    // The shell expands $HOME to the empty temporary folder. Nobody, root included, can make a
    // folder in /proc, so "cannot write" holds whoever runs the test.
    const std::pair<const char*, const char*> cases[] = {
        {"./plankor --colour", "unknown option --colour"},
        {"./plankor --data", "--data needs a value"},
        {"./plankor --size 720x", "--size"},
        {"./plankor --size=0x100", "--size"},
        {"./plankor --assets $HOME", "no assets"},
        {"./plankor --assets .", "no assets"},
        {"./plankor", "no display"},
        {"DISPLAY=/no/such:0 ./plankor", "cannot open the display"},
        {"SDL_VIDEODRIVER=offscreen ./plankor --data /proc/plankor", "cannot write"},
        {"./plankor-drive", "--data DIR is required"},
        {"./plankor-drive --data /proc/plankor", "cannot write"},
        {"./plankor-drive --data $HOME --seed 1x", "--seed"},
        {"./plankor-drive --data $HOME --now 2023-02-30T12:00:00", "--now"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(command);
        // The displays are unset first, so that a bare ./plankor finds none; a prefix such as
        // DISPLAY=/no/such:0 then sets one for its own command.
        const ShellResult result = runShell("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME\n"
                                            "export ASAN_OPTIONS=detect_leaks=0 HOME=" +
                                            folder.path() + "\n" + command);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

TEST(ProgramsTest, TheHeadlessGameAnswersEachLineAndSavesAtTheEndOfItsInput) {
    const TempFolder data;
    const std::string drive = " | ./plankor-drive --size 1080x1920 --data " + data.path() + "\n";
    // The first input has no newline after "put mark 7", and that last line must still be carried
    // out. The second run reads the mark without a start, so it can come from the folder alone.
    const ShellResult result = runShell("set -e\n"
                                        "printf 'start\\nput mark 7'" +
                                        drive + "echo get mark" + drive);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // 1080x1920 is scaled to a width of 720: 1920 * 720 / 1080 = 1280.
    EXPECT_EQ(result.output, R"({"ok":true,"width":720,"height":1280}
{"ok":true}
{"ok":true,"value":7}
)");
}

// The window host looks for its display before it makes or locks the folder, which stays as it was.
TEST(ProgramsTest, WithNoDisplayTheWindowStopsBeforeItMakesItsFolder) {
    const TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"unset DISPLAY SDL_VIDEODRIVER", "no display"},
        {"unset DISPLAY; export SDL_VIDEODRIVER=x11", "cannot open the display"},
        {"unset SDL_VIDEODRIVER; export DISPLAY=/no/such:0", "cannot open the display"},
    };
    for (const auto& [environment, complaint] : cases) {
        SCOPED_TRACE(environment);
        const ShellResult result =
            runShell("unset WAYLAND_DISPLAY\nexport ASAN_OPTIONS=detect_leaks=0\n" +
                     std::string(environment) + "\n./plankor --data " + folder.path("plankor"));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.errors, HasSubstr(complaint));
        EXPECT_FALSE(folder.has("plankor"));
    }
}
