/*
 * Measures what needs a fresh process: the time of a launch, and memory, whose peak cannot be
 * taken back once reached. The calling side starts this same program with --probe through
 * askProbe, which waits for it and reads one number from its output. On the other side runProbe
 * picks the measurement by name. launchRatio relates the time to the home screen to the splash's
 * own length, and extraMemoryMiB takes the floor's memory from the tour's peak.
 */
#include "Measures.h"

#include "Floor.h"
#include "Rig.h"
#include "app/GameApplication.h"
#include "app/SceneManager.h"
#include "app/StoreKeys.h"
#include "desktop/DesktopHost.h"
#include "drive/Game.h"
#include "drive/OffscreenContext.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "tour/Tour.h"

#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace bench {

namespace {

// Runs this program again, and returns the number that it prints.
double askProbe(const char* name, Assets assets, std::string dataFolder = {}) {
    const ScratchFolder scratch;
    if (dataFolder.empty())
        dataFolder = scratch.path("data");
    const std::string answerFile = scratch.path("answer");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The probe's output goes to a file, so it does not mix with the JSON that this process
    // prints.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, answerFile.c_str(), O_WRONLY | O_CREAT, 0600);
    const char* words[] = {"plankor-bench", "--probe",          name,   "--assets", assets.c_str(),
                           "--data",        dataFolder.c_str(), nullptr};
    pid_t child = 0;
    // /proc/self/exe finds the running program wherever it lies; the first of the words is just a
    // name.
    if (posix_spawn(&child, "/proc/self/exe", &actions, nullptr, const_cast<char**>(words), environ) == 0)
        waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);

    double answer = 0;
    // The exit status is not needed: a probe that did not start or threw leaves no number in the
    // file, and reading it fails here.
    if (!(std::ifstream(answerFile) >> answer))
        throw std::runtime_error(format("the probe %s has failed", name));
    return answer;
}

// "VmRSS:" is what is resident now, and "VmHWM:" the most that ever was.
double memoryMiB(std::string_view field) {
    // The field includes its colon. stod skips the blanks and stops at the unit, so "VmRSS:
    // 204800 kB" gives 200.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("cannot read /proc/self/status");
}

bool isHome() {
    return SceneManager::getInstance()->getSceneType() == eSceneType::Home;
}

// In the desktop program's own window, sound and pace. The timer fires in the frame after the first that has
// shown the home screen.
double momentOfHome(Assets assets, const std::string& dataFolder) {
    double moment = 0;
    desktop::DesktopHost host(createGameApplication(), {assets, dataFolder, {Floor::kWidth, Floor::kHeight}});
    // Looks at the scene in each call until it is home, then notes the moment and quits, which
    // lets run return.
    scheduler().start(&host, "home", {.calls = TimerPlan::kEndless}, [&](float) {
        if (!isHome())
            return;
        moment = nowMs();
        stage().quit();
    });
    host.run();
    return moment;
}

// Without what it took to put the floor's texture together, which would count in the game's favour.
double memoryOfFloor(Assets assets) {
    // Must come first, as Floor reads its pictures from there.
    files().setPackagedRoot(assets);
    const drive::OffscreenContext context(Floor::kWidth, Floor::kHeight);
    Floor floor;
    Samples times;
    floor.measure(60, times);
    // Drops the engine's caches, then gives the freed heap back to the system, which would
    // otherwise still count as resident. The floor itself is alive until the return, so it is
    // included.
    destroyInstances();
    malloc_trim(0);
    return memoryMiB("VmRSS:");
}

double memoryOfTour(Assets assets) {
    Rig rig(assets);
    mixer().open();
    tour::Tour tour(rig, [&](const tour::Route& route, const tour::Stop& stop) {
        // Presents at least once, and goes on until the textures are warm, so that they count at
        // this stop.
        do
            rig.present();
        while (!textures().isWarm());
        logDebug("bench: %s/%s: %.0f MiB, %.0f at the peak, %zu in textures", route.name, stop.name,
                 memoryMiB("VmRSS:"), memoryMiB("VmHWM:"), Texture::totalBytes() >> 20);
    });
    tour.walkAll();
    if (!tour.faults().empty())
        throw std::runtime_error(tour.faults().front());
    // The highest value since the process began, whichever stop caused it.
    return memoryMiB("VmHWM:");
}

// On the virtual clock, where work takes no time, the splash lasts just as long as its waits.
double splashOwnMs(Assets assets, const std::string& dataFolder) {
    drive::Driver driver(drive::theGame(), dataFolder, assets);
    // Set before the start, so that the game finds it when it decides what follows the splash.
    driver.put(storekey::toturialGuided, true);
    driver.start();
    int frames = 0;
    for (; !isHome(); ++frames)
        driver.frames();
    // Frames times seconds per frame, in milliseconds: 120 frames of 1/60 s would be 2000.
    return frames * Stage::kFrameInterval * 1000;
}

} // namespace

double launchRatio(Assets assets) {
    constexpr int kRuns = 7;
    const ScratchFolder scratch(ScratchFolder::Medium::Disk);
    // Runs before the probes and in the data folder that they are given, so that they do not begin
    // with an empty one.
    const double own = splashOwnMs(assets, scratch.path("data"));
    Samples times;
    for (int run = 0; run < kRuns; ++run) {
        // Taken before the spawn, so that starting the process counts. The probe returns a moment
        // on the same clock, not a duration.
        const double start = nowMs();
        times.add(askProbe("launch", assets, scratch.path("data")) - start);
    }
    logDebug("bench: launch %.0f ms, of which the splash's own %.0f", times.median(), own);
    return times.median() / own;
}

double extraMemoryMiB(Assets assets) {
    // One after the other, so the two processes do not compete for memory.
    const double floor = askProbe("floor", assets), tour = askProbe("tour", assets);
    logDebug("bench: the tour peaks at %.1f MiB; the floor needs %.1f", tour, floor);
    return tour - floor;
}

double runProbe(const std::string& name, Assets assets, const std::string& dataFolder) {
    // Has to happen before SDL starts, which reads these variables then. They spare the probe a
    // display and a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    if (name == "launch")
        return momentOfHome(assets, dataFolder);
    if (name == "floor")
        return memoryOfFloor(assets);
    if (name == "tour")
        return memoryOfTour(assets);
    throw std::runtime_error("there is no probe " + name);
}

} // namespace bench
