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

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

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

// On a display the box waits for the player, who may not have started the game from a terminal. Xvfb has no
// fonts of its own for it, so it is lent one of the system's.
TEST_F(SecondCopyTest, ASecondWindowSaysSoInABoxUntilThePlayerClosesIt) {
    startAtHome();
    const TempFolder fonts;
    fs::create_symlink("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", fonts.path("sans.ttf"));
    fonts.write("fonts.dir", "2\n"
                             "sans.ttf -misc-sans-medium-r-normal--0-0-0-0-p-0-iso10646-1\n"
                             "sans.ttf -misc-sans-medium-r-normal--0-0-0-0-p-0-iso8859-1\n");
    fonts.write("script", R"(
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
    )");
    const std::string display = "xvfb-run -a -s '-screen 0 640x480x24 -fp " + fonts.path() + ",built-ins'";
    // The display is opened before the folder is looked at, and libdbus leaves a little behind when SDL opens
    // one and the program ends at once.
    const ShellResult result =
        runShell("unset SDL_VIDEODRIVER WAYLAND_DISPLAY\nexport ASAN_OPTIONS=detect_leaks=0\n"
                 "SDL_AUDIODRIVER=dummy " +
                 display + " bash " + fonts.path("script") + " " + data.path());
    EXPECT_EQ(result.exitCode, 3) << result.errors;
    EXPECT_EQ(result.errors, "plankor: the game is already running on " + data.path() + "\n");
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
