// The real program in a real window, played with the mouse.
#include "app/StoreKeys.h"
#include "bot/Bot.h"
#include "engine/storage/ProgramFolder.h"
#include "game/GameLayerData.h"
#include "game/board/Tutorial.h"
#include "game/tray/TouchBoard.h"
#include "support/GameTest.h"
#include "support/Shell.h"

using namespace engine;

namespace {

// Nothing here knows how fast the machine is. Every gesture is harmless when it comes too early or once too
// often, so it is repeated, ever more slowly, until the writable folder shows that it has worked.
constexpr char kPlayer[] = R"sh(
    set -u
    program=$1 data=$2
    save=$data/SaveGame.data
    trap 'kill -KILL $game 2>/dev/null' EXIT

    launch() {
        "$program" --data "$data" --size 360x720 & game=$!
        window=$(xdotool search --sync --onlyvisible --all --pid $game --name '^Plankor$')
    }
    drag() {
        xdotool mousemove --window "$window" $1 $2 mousedown 1 sleep $pause \
            mousemove --window "$window" $3 $4 sleep $pause mouseup 1 sleep $pause
    }
    repeat_until() {
        for ((try = 4; ; ++try)); do
            $1 && return
            kill -0 $game || { echo "the game has ended before $1" >&2; exit 1; }
            pause=$((try / 20)).$((try % 20 / 2))
            $2
        done
    }

    guided() { grep -qs 'toturialGuided.*true' "$data/preferences.xml"; }
    has_blocks() { [[ -s $save ]] && ! cmp -s -n 100 "$save" /dev/zero; }
    saved_again() { ! [[ $save -ef $data/at-the-kill ]]; }

    launch
    repeat_until guided follow_the_hand
    repeat_until has_blocks place_a_piece
    kill -KILL $game
    wait $game 2>/dev/null
    ln "$save" "$data/at-the-kill"

    launch
    repeat_until saved_again tap_play
    kill -TERM $game
    wait $game
)sh";

class FirstLaunchTest : public GameTest {
public:
    static constexpr float kPointsPerPixel = 2;

    // Finds out without a window where the mouse has to go, and writes that down as shell functions.
    std::string rehearse() {
        startThroughSplash();
        std::string lesson;
        for (int step = 0; step <= kLastTutorialStep; ++step)
            lesson += dragOf({1, tutorialStep(step).gap.row, tutorialStep(step).gap.col});
        const std::string move = dragOf({0, 3, 3});
        openScreen(eSceneType::Home);
        const std::string play = pixelOf(find("btn_play")->worldBox().middle());
        stop();
        return "follow_the_hand() { " + lesson + "}\nplace_a_piece() { " + move + "}\ntap_play() { drag" +
               play + play + "; }\n";
    }

private:
    std::string pixelOf(Vec2 point) const {
        return format(" %.0f %.0f", point.x / kPointsPerPixel,
                      (screenSize().height - point.y) / kPointsPerPixel);
    }

    std::string dragOf(const bot::Move& move) {
        wait(3);
        const Vec2 slot =
            GameLayerData::getIntance()->getTouchBoard()->getNextCellsVec()[move.slot]->worldPosition();
        bot::Bot player(*this);
        EXPECT_TRUE(player.play(move));
        return "drag" + pixelOf(slot) + pixelOf(player.finger()) + "; ";
    }
};

TEST_F(FirstLaunchTest, LeadsThroughTheTutorialIntoAGameThatOutlivesAKill) {
    // No free spin and no event, whose dialogs would lie over the home screen's Play button.
    const TempFolder home;
    put("LuckySpin_last_day", 99991231);
    stop();
    home.copyFrom(data);
    home.write("config/host.json", R"({"event_online": "none"})");
    data.write("script", rehearse() + kPlayer);

    const ShellResult result =
        runShell("unset SDL_VIDEODRIVER WAYLAND_DISPLAY\n"
                 "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 640x900x24' bash " +
                 data.path("script") + " '" + assetsOfProgram() + "../plankor' " + home.path());
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // The game screen saves what it has restored, or else the new game that it has begun.
    EXPECT_EQ(home.read(savefile::classicGame), home.read("at-the-kill"));
}

} // namespace
