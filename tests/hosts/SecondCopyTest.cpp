// A second copy of the game on a folder that a first copy is using says so and stops, before it reads or
// writes anything there; so whatever the first has played is kept.
#include "bot/Bot.h"
#include "bot/Games.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProgramFolder.h"
#include "game/GameLayerData.h"
#include "game/tray/TouchBoard.h"
#include "support/GameTest.h"
#include "support/Shell.h"
#include "support/Unreadable.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace std::chrono_literals;
using testing::Each;

namespace fs = std::filesystem;

namespace {

constexpr const char* kSkipButton = "img/gameOver/revive/btn_skip.png";

// The headless game in a process of its own, given its commands as they come.
class GameProcess {
public:
    explicit GameProcess(const std::string& dataFolder)
        : input_(popen(("cd " + programFolder() + " && exec ./plankor-drive --data " + dataFolder + " >" +
                        answers_.path("out") + " 2>" + answers_.path("errors"))
                           .c_str(),
                       "w")) {}
    ~GameProcess() {
        if (input_)
            pclose(input_);
    }

    void send(const std::string& commands) {
        std::fputs(commands.c_str(), input_);
        std::fflush(input_);
    }
    // In real time.
    void awaitAnswers(std::size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (answers().size() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
    }
    std::vector<std::string> answers() const {
        std::vector<std::string> lines;
        std::istringstream text(answers_.read("out"));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
    // Ends its input, and returns its exit status.
    int end() {
        const int status = pclose(std::exchange(input_, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    TempFolder answers_;
    FILE* input_;
};

class SecondCopyTest : public GameTest {
protected:
    // Every file and folder below `data`, with its bytes and the time of its last change.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> found;
        const auto note = [&](const std::string& name) {
            struct stat status {};
            lstat(data.path(name).c_str(), &status);
            found[name] = format("%ld.%09ld ", status.st_mtim.tv_sec, status.st_mtim.tv_nsec) +
                          (S_ISREG(status.st_mode) ? data.read(name) : "");
        };
        note("");
        for (const auto& entry : fs::recursive_directory_iterator(data.path()))
            note(fs::relative(entry.path(), data.path()));
        return found;
    }

    std::string refusal() const {
        return R"({"ok":false,"error":"the game is already running on )" + data.path() + "\"}";
    }
};

TEST_F(SecondCopyTest, ASecondCopySaysSoAndLeavesEveryFileAsItWas) {
    bot::openClassic(*this, 1);
    bot::Bot(*this).playToEnd(3);
    // What a start would sweep away: the download of an event pack that was cut short.
    data.write("7-1.zip", "part of a pack");
    const auto before = snapshot();

    const std::string folder = " --data " + data.path();
    const std::string inUse = "the game is already running on " + data.path();
    const struct {
        std::string command;
        int exitCode;
        std::string output;
        std::string errors;
    } cases[] = {
        {"printf 'start\\nwait 4\\ntap btn_play\\nput userCoin 5\\n' | ./plankor-drive" + folder, 3,
         refusal() + '\n' + refusal() + '\n' + refusal() + '\n' + refusal() + '\n',
         "plankor-drive: " + inUse},
        {"./plankor-drive" + folder, 3, "", "plankor-drive: " + inUse},
        {"SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 20 ./plankor" + folder, 3, "",
         "plankor: " + inUse},
        // A window with no display stops before it looks at the folder.
        {"timeout 20 ./plankor" + folder, 2, "",
         "plankor: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
    };
    for (const auto& [command, exitCode, output, errors] : cases) {
        SCOPED_TRACE(command);
        const ShellResult result = runShell("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER\n" + command);
        EXPECT_EQ(result.exitCode, exitCode);
        EXPECT_EQ(result.output, output);
        EXPECT_EQ(result.errors, errors + '\n');
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_TRUE(bot::Bot(*this).step()) << "the first copy plays on";
}

// A display on which a box can be shown. Xvfb has no fonts of its own for it, so it is lent one of the
// system's.
class BoxDisplay {
public:
    BoxDisplay() {
        fonts_.write("fonts.dir", "2\n"
                                  "sans.ttf -misc-sans-medium-r-normal--0-0-0-0-p-0-iso10646-1\n"
                                  "sans.ttf -misc-sans-medium-r-normal--0-0-0-0-p-0-iso8859-1\n");
        fs::create_symlink("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", fonts_.path("sans.ttf"));
    }

    // A bash script, given the arguments. The display is opened before the folder is looked at, and libdbus
    // leaves a little behind when SDL opens one and the program ends at once.
    ShellResult run(const std::string& script, const std::string& arguments) const {
        fonts_.write("script", script);
        return runShell("unset SDL_VIDEODRIVER WAYLAND_DISPLAY\nexport ASAN_OPTIONS=detect_leaks=0\n"
                        "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 640x480x24 -fp " +
                        fonts_.path() + ",built-ins' bash " + fonts_.path("script") + " " + arguments);
    }

private:
    TempFolder fonts_;
};

// On a display the box waits for the player, who may not have started the game from a terminal.
TEST_F(SecondCopyTest, ASecondWindowSaysSoInABoxUntilThePlayerClosesIt) {
    startAtHome();
    const std::string script = R"(
        ./plankor --data "$1" & second=$!
        sleep 3
        kill -0 $second || exit 1
        for try in {1..10}; do
            kill -0 $second 2>/dev/null || break
            xdotool mousemove 320 240 key Return
            sleep 1
        done
        kill $second 2>/dev/null
        wait $second
    )";
    const ShellResult result = BoxDisplay().run(script, data.path());
    EXPECT_EQ(result.exitCode, 3) << result.errors;
    EXPECT_EQ(result.errors, "plankor: the game is already running on " + data.path() + "\n");
}

// As for another user's copy on the owner's folder: the player hears of it before the game opens, from the
// box as well as the log, and plays once the box is closed. The saves stay as they were.
TEST_F(SecondCopyTest, ARunThatSavesNothingSaysSoInABoxAndThenPlays) {
    const TempFolder folder, errors;
    ASSERT_EQ(runShell("echo 'put userCoin 5' | ./plankor-drive --data " + folder.path()).exitCode, 0);
    const std::string saved = folder.read("preferences.xml");
    const std::string preferences = folder.path("preferences.xml");
    // Root, who may write anywhere, gives up that right for the game.
    const std::string unprivileged =
        geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";
    const struct {
        const char* name;
        std::function<void(bool)> trouble;
        std::string game;
        std::string complaint;
    } cases[] = {
        {"a folder that cannot be written to",
         [&](bool on) { chmod(folder.path().c_str(), on ? 0500 : 0700); }, unprivileged + "./plankor",
         folder.path() + " is read-only; nothing will be saved"},
        {"preferences that cannot be read",
         [&](bool on) {
             on ? unreadable::make(preferences, false) : unreadable::restore(preferences, false);
         },
         "./plankor", "cannot read " + preferences},
    };
    // The game's window opens only once the box is closed.
    const std::string script = R"(
        $2 --data "$1" 2>"$3" & game=$!
        until grep -qF "$4" "$3" || ! kill -0 $game 2>/dev/null; do sleep 0.1; done
        xdotool search --onlyvisible --name '^Plankor$' >/dev/null && echo 'the game opened before the box closed'
        for try in {1..20}; do
            xdotool search --onlyvisible --name '^Plankor$' >/dev/null && echo 'the game opened' && break
            xdotool mousemove 320 240 key Return
            sleep 0.5
        done
        kill -TERM $game
        wait $game
    )";
    for (const auto& [name, trouble, game, complaint] : cases) {
        SCOPED_TRACE(name);
        trouble(true);
        const ShellResult result = BoxDisplay().run(script, folder.path() + " '" + game + "' " +
                                                                errors.path("log") + " '" + complaint + "'");
        trouble(false);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(result.output, "the game opened\n");
        EXPECT_THAT(errors.read("log"), testing::HasSubstr(complaint));
        EXPECT_EQ(folder.read("preferences.xml"), saved);
    }
}

// The first copy ends a game and exits while the second is still open; the second places a piece and exits.
TEST_F(SecondCopyTest, WhatTheFirstCopyEarnedOutlivesASecondThatWasOpenedMeanwhile) {
    data.write("db/rewardcoin.json",
               R"({"rewardcoin": [{"Lowestscore": 0, "Highestscore": 99999, "reward": 10}]})");
    put("userCoin", 100);
    put("playTimes", 5);
    // No free spin, whose dialog would lie over the home screen's Play button.
    put("LuckySpin_last_day", 99991231);
    bot::openClassic(*this, 1);
    // Any piece fits in the middle of a board that has room.
    const Vec2 middle = find("GameBoard")->worldBox().middle();
    std::string placeAPiece = "tap btn_play\nwait 3\n";
    for (const Cell* piece : GameLayerData::getIntance()->getTouchBoard()->getNextCellsVec())
        placeAPiece += format("drag %.0f %.0f %.0f %.0f\nwait 1\n", piece->worldPosition().x,
                              piece->worldPosition().y, middle.x, middle.y - 200);

    GameProcess second(data.path());
    second.send("start\nwait 4\n");
    second.awaitAnswers(2);
    EXPECT_THAT(second.answers(), Each(refusal()));

    EXPECT_EQ(bot::Bot(*this).playToEnd().state, bot::State::Lost);
    waitFor("ReviveDialog");
    wait(4.5);
    tap(kSkipButton);
    waitFor("NewGameOverLayer");
    stop();

    second.send(placeAPiece);
    EXPECT_EQ(second.end(), 3);
    EXPECT_THAT(second.answers(), Each(refusal()));
    startAtHome();
    EXPECT_EQ(store().getInt("userCoin"), 110);
    EXPECT_EQ(store().getInt("playTimes"), 6);
}

// The fixture's own copy is not running, nor is its folder used.
TEST_F(SecondCopyTest, ACopyThatWasKilledLeavesTheFolderFreeForTheNext) {
    const TempFolder folder;
    const ShellResult result = runShell(R"(
        data=)" + folder.path() + R"(
        mkfifo "$data/in"
        ./plankor-drive --data "$data" <"$data/in" >"$data/out" & first=$!
        exec 3>"$data/in"
        echo start >&3
        until [[ -s $data/out ]]; do sleep 0.1; done
        echo start | ./plankor-drive --data "$data" >/dev/null 2>&1
        echo "while it runs: $?"
        kill -KILL $first
        wait $first
        echo "killed: $?"
        echo start | ./plankor-drive --data "$data" 2>/dev/null
        echo "after: $?"
    )");
    EXPECT_EQ(result.output,
              "while it runs: 3\nkilled: 137\n{\"ok\":true,\"width\":720,\"height\":1440}\nafter: 0\n");
}

} // namespace
