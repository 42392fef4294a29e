/*
 * Puts the game into fixed situations and compares the time of its frames with that of the floor.
 * The ratios divide by the median of floor frames taken in between, within the same run. Figures
 * for a steady course use the median, and those for rare heavy frames a high percentile or the
 * maximum. Where the game does not end up in the expected state, the measure throws instead of
 * returning a number for some other situation.
 */
#include "Measures.h"

#include "Allocations.h"
#include "Floor.h"
#include "Rig.h"
#include "app/GameData.h"
#include "app/SceneManager.h"
#include "bot/Boards.h"
#include "bot/Games.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "jigsaw/JigsawGameData.h"
#include "tour/Tour.h"

using namespace engine;

namespace bench {

namespace {

// Floor and game take turns of this many frames.
constexpr int kTurn = 5;

// Counting # and *, 70 of the 100 cells are filled, as many as the floor has blocks. Keep this in
// step with kBlocks in Floor.cpp.
const bot::Rows kSeventyBlocks{"#.......##", "##......##", "#...#....#", "#####.###.", "#*###.#.#*",
                               "####.####.", "#*######.#", "###.######", "######.#*#", ".#########"};
// Rows count from the bottom. The small square fits where rows 8 and 9 cross columns 3 and 4,
// which are free in the first two strings.
constexpr bot::Move kOverSeventy{0, 8, 3};

// The large square fills three rows and three columns.
const bot::Rows kCross{"...###....", "...###..#.", ".#.#*#....", "...###....", "#*#...####",
                       "###...##*#", "###...####", "...###....", "##.###..#.", "##.##*..##"};
// The hole spans columns 3 to 5 and, from the bottom, rows 3 to 5; the move names its lower left
// cell.
constexpr bot::Move kIntoCross{0, 3, 3};

// The board and tray reach the game as a save file. It has to be written and loaded into
// GameLayerData before the scene is replaced, for the new scene to start from it. The last quarter
// of a second is also presented, so that the cost of first drawing things falls before the
// measurement.
void startClassic(Rig& rig, const bot::Rows& rows, const bot::Kinds& tray) {
    bot::launch(rig);
    files().write(savefile::classicGame, bot::classicSave(rows, tray, 4270));
    GameLayerData::getIntance()->loadGameInfo();
    SceneManager::getInstance()->replaceScene(eSceneType::Game, true);
    rig.wait(2);
    rig.show(0.25);
}

// Tuples compare from the left: the number of cells decides, then the number of pieces, and the
// higher level wins a tie. The result is 0 if no level has a picture. The search leaves the last
// level selected, so the caller has to choose its own again.
int largestPictureLevel() {
    JigsawGameData* data = JigsawGameData::getInstance();
    std::tuple<int, std::size_t, int> largest;
    for (int level = 1; level <= data->getMaxLevel(); ++level) {
        data->changePlayLevel(level);
        if (const JigsawInfo* info = data->getJigsawInfo(); info && info->hasImg)
            largest = std::max(largest, {info->across * info->down, info->pieces().size(), level});
    }
    return std::get<2>(largest);
}

} // namespace

double floorMs(Assets assets) {
    Rig rig(assets);
    // Only started for the GL context that Floor needs.
    rig.start();
    Samples times;
    Floor().measure(300, times);
    return times.median();
}

DragFigures dragFigures(Assets assets) {
    constexpr int kTurns = 120;
    constexpr float kSweep = 150;
    constexpr float kTremor = 4;

    Rig rig(assets);
    startClassic(rig, kSeventyBlocks, {kind::square2, kind::corner, kind::upright3});
    // Declared after the rig, so that it is destroyed first, while the context still exists.
    Floor floor;
    bot::Bot player(rig);
    player.hold(kOverSeventy);

    // In a loop over the board, through cells that take the piece and cells that do not.
    DragFigures figures;
    Samples floorTimes, frameTimes, logicTimes;
    for (int frame = 0; frame < kTurns * kTurn; ++frame) {
        // Comes up at frames 0, 5, 10 and so on, which makes 120 turns and as many floor frames as
        // game frames: 600.
        if (frame % kTurn == 0)
            floor.measure(kTurn, floorTimes);
        // The offsets lie on a circle of radius 150 around (150, -150), beginning at (0, -150).
        // One loop takes 2π / 0.07, about 90 frames, so the 600 frames make between six and seven
        // loops.
        const float angle = frame * 0.07f;
        const Vec2 finger = player.finger() + kSweep * Vec2(1 - std::cos(angle), std::sin(angle) - 1);
        // Timed apart from the drawing and then added to it, so that one pass yields both the
        // logic's share and the whole frame.
        const double logic = timeOf([&] { rig.move(finger); });
        logicTimes.add(logic);
        frameTimes.add(logic +
                       timeOf([&] { figures.drawCalls = std::max(figures.drawCalls, rig.present()); }));
    }

    rig.move(player.finger());
    // Lets the effects of the sweep run out before allocations are counted.
    rig.show(0.25);
    for (int frame = 0; frame < kTurns; ++frame) {
        // Nothing is added to a Samples between the two readings, since its growing vector would
        // count too. The maximum is kept, so a single frame that allocates shows in the figure.
        const long before = allocationCount();
        rig.move(player.finger() + kTremor * Vec2(std::cos(frame), std::sin(frame)));
        rig.present();
        figures.allocations = std::max(figures.allocations, allocationCount() - before);
    }
    // Also proves that the piece was still held after both loops.
    if (!player.release())
        throw std::logic_error("the piece was not over a free cell");

    logDebug("bench: drag %.2f ms, of which logic %.4f; floor %.2f", frameTimes.median(), logicTimes.median(),
             floorTimes.median());
    figures.frameRatio = frameTimes.median() / floorTimes.median();
    figures.logicRatio = logicTimes.median() / floorTimes.median();
    return figures;
}

// The same clear is played in several fresh runs, and each of its frames counts with its median time: what
// the game does in a frame comes back in every run, and what the rest of the machine does then does not.
double clearFrameRatio(Assets assets) {
    constexpr int kRuns = 9;
    constexpr int kFrames = 120;

    std::vector<Samples> ratiosOfFrame(kFrames);
    Samples allRatios;
    for (int run = 0; run < kRuns; ++run) {
        // A new rig for each run, so that nothing carries over from the clear before.
        Rig rig(assets);
        startClassic(rig, kCross, {kind::square3, kind::corner, kind::upright3});
        Floor floor;
        bot::Bot player(rig);
        player.hold(kIntoCross);
        rig.show(0.1);

        Samples floorTimes;
        std::vector<double> times;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % kTurn == 0)
                floor.measure(kTurn, floorTimes);
            times.push_back(timeOf([&] {
                // Frame 0 lets go of the piece, and the other 119 follow the clear.
                frame == 0 ? rig.up(player.finger()) : rig.frames();
                rig.present();
            }));
        }
        if (GameLayerData::getIntance()->getGameBoard()->getGrid(kIntoCross.col, kIntoCross.row))
            throw std::logic_error("the lines were not cleared");
        // The times had to wait for this: the floor's median is complete only after the run's 24
        // turns.
        for (int frame = 0; frame < kFrames; ++frame) {
            ratiosOfFrame[frame].add(times[frame] / floorTimes.median());
            allRatios.add(times[frame] / floorTimes.median());
        }
    }

    Samples ratios;
    std::string course;
    for (const Samples& frame : ratiosOfFrame) {
        ratios.add(frame.median());
        course += format(" %.1f", frame.median());
    }
    logDebug("bench: clear, frame by frame:%s", course.c_str());
    logDebug("bench: clear, with the machine's own hiccups: %.2f", allRatios.percentile(99));
    // Of 120 medians, the nearest rank is ceil(118.8) = 119, so this is the second highest.
    return ratios.percentile(99);
}

// The frame in which the loading view gives way to the level, to its last pixel.
double jigsawBuildRatio(Assets assets) {
    constexpr int kRuns = 9;
    Samples ratios;
    for (int run = 0; run < kRuns; ++run) {
        Rig rig(assets);
        bot::launch(rig);
        Floor floor;
        const int level = largestPictureLevel();
        // Needed even though the search has just run, as that ends on the last level.
        JigsawGameData::getInstance()->changePlayLevel(level);
        SceneManager::getInstance()->replaceScene(eSceneType::JigsawGame, true);

        Samples floorTimes;
        double logic = 0, drawing = 0;
        // Both times are overwritten in each pass. What remains after the loop belongs to the
        // frame that brought up the layer.
        while (!SceneManager::getInstance()->getCurrLayer()) {
            // The loading view takes its time in a window too, and the sheets are decoded meanwhile.
            floor.measure(kTurn, floorTimes);
            logic = timeOf([&] { rig.frames(); });
            drawing = timeOf([&] { rig.present(); });
        }
        // Twenty more floor frames, so that the median has a base even if loading took few passes.
        floor.measure(4 * kTurn, floorTimes);
        logDebug("bench: jigsaw level %d built in %.1f ms and drawn in %.1f; floor %.2f", level, logic,
                 drawing, floorTimes.median());
        ratios.add((logic + drawing) / floorTimes.median());
    }
    return ratios.median();
}

double worstScreenRatio(Assets assets) {
    constexpr int kTurns = 8;
    Rig rig(assets);
    // Empty until the first stop, because the rig has no context before the tour has started it.
    std::optional<Floor> floor;
    double worst = 0;

    tour::Tour tour(rig, [&](const tour::Route& route, const tour::Stop& stop) {
        if (!floor)
            floor.emplace();
        Samples floorTimes, frameTimes;
        int drawCalls = 0;
        for (int frame = 0; frame < kTurns * kTurn; ++frame) {
            if (frame % kTurn == 0)
                floor->measure(kTurn, floorTimes);
            // Time stands still, or the tour would miss what comes next.
            frameTimes.add(timeOf([&] {
                stage().step(0);
                drawCalls = rig.present();
            }));
        }
        const double ratio = frameTimes.median() / floorTimes.median();
        logDebug("bench: %.2f %s/%s, %d draw calls; floor %.2f", ratio, route.name, stop.name, drawCalls,
                 floorTimes.median());
        worst = std::max(worst, ratio);
    });
    tour.walkAll();
    // A tour with faults may have missed screens, and the maximum would then not cover them.
    if (!tour.faults().empty())
        throw std::runtime_error(tour.faults().front());
    return worst;
}

} // namespace bench
