/*
 * Runs the tour once for each chosen language and turns the stops into pictures. The options are
 * read first, then photograph starts a game of its own for the language, and the tour calls back
 * into it at each stop to fill contact sheets. The exit code tells the outcome: 0 when all went
 * well, 1 when a tour found faults, 2 when a runtime error ended the program early.
 */
#include "common/CommandLine.h"
#include "common/ScratchFolder.h"
#include "drive/Game.h"
#include "engine/core/Log.h"
#include "framework/helper/TextUtils.h"
#include "tour/ContactSheet.h"
#include "tour/Tour.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace tour;
namespace fs = std::filesystem;

namespace {

// The languages listed here repeat kLanguages in Tour.cpp, and the defaults in brackets repeat the
// value_or calls below; change them together.
constexpr const char* kUsage = R"(Usage: plankor-tour --out DIR [OPTION]...
Visits every screen and dialog by touches, and writes contact sheets: DIR/LANGUAGE-SIZE-N.png.
Exits with 1 when a stop cannot be reached, or an asset or a text is missing.

  --out DIR            where the pictures go
  --language LIST      of en,zh,tw,fr,it,de,es,ru,ko,ja,pt,ar,tr,vi,id,fa; all of them; or any
                       other device code, such as nl (en)
  --size WIDTHxHEIGHT  the screen in pixels (720x1440)
  --only LIST          routes and stops to look at, such as home,classic/revive (all)
  --shots              write each stop at full size too: DIR/LANGUAGE-SIZE-ROUTE-STOP.png
  --assets DIR         the packaged files (assets, beside the program)
  --list               name the stops
  --help               this text
)";

std::string fullName(const Route& route, const Stop& stop) {
    return format("%s/%s", route.name, stop.name);
}

// In the order in which walkAll takes them, with the first launch in front, so --list names the
// stops as they are visited.
std::vector<Route> allRoutes() {
    std::vector<Route> routes = Tour::modeRoutes();
    routes.insert(routes.begin(), firstLaunchRoute());
    return routes;
}

void save(const Bitmap& picture, const std::string& path) {
    const Bytes png = picture.encodePng();
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test: without it, a full disk might show only when the file is
    // closed, where nobody would notice.
    if (!file.write(reinterpret_cast<const char*>(png.data()), png.size()).flush())
        throw std::runtime_error("cannot write " + path);
}

// The stops to look at, as "route/stop".
std::set<std::string> chosenStops(const CommandLine& options) {
    std::set<std::string> stops;
    // "home,classic/revive" picks every stop of home and one of classic. A choice that matches
    // nothing is an error, so a typing mistake does not pass as a run without pictures.
    for (const std::string& choice : split(options.value("--only").value_or("all"), ",")) {
        bool isKnown = false;
        for (const Route& route : allRoutes()) {
            for (const Stop& stop : route.stops) {
                if (choice == "all" || choice == route.name || choice == fullName(route, stop)) {
                    stops.insert(fullName(route, stop));
                    isKnown = true;
                }
            }
        }
        if (!isKnown)
            throw std::runtime_error("there is no route or stop " + choice + "; try --list");
    }
    return stops;
}

std::vector<std::string> chosenLanguages(const CommandLine& options) {
    const std::string list = options.value("--language").value_or("en");
    // Only "all" by itself means every language. In a list such as "en,all" it is taken for a
    // code, which speak refuses for its three letters.
    if (list == "all")
        return {languages().begin(), languages().end()};
    return split(list, ",");
}

// False when something is wrong with the game.
bool photograph(const CommandLine& options, const fs::path& folder, const std::string& language) {
    // Worked out before the game starts, so a wrong --only fails at once and not after a long
    // walk.
    const std::set<std::string> stops = chosenStops(options);
    const Size size = options.screenSize().value_or(Size{720, 1440});
    const std::string prefix = folder / format("%s-%.0fx%.0f", language.c_str(), size.width, size.height);

    // A new folder for each language, because the first launch needs an empty one. It is declared
    // before the driver and so outlives it.
    const ScratchFolder scratch;
    drive::Driver driver(drive::theGame(), scratch.path("data"), options.assetsFolder());
    driver.setScreenSize(size.width, size.height);

    ContactSheet sheet;
    int sheetCount = 0;
    const auto finishSheet = [&] {
        const std::string path = format("%s-%d.png", prefix.c_str(), ++sheetCount);
        // The exchange leaves an empty sheet behind, so the next stop starts a new one. Numbers
        // begin at 1, as in en-720x1440-1.png.
        save(std::exchange(sheet, {}).compose(), path);
        std::puts(path.c_str());
    };
    const auto look = [&](const Route& route, const Stop& stop) {
        // --only limits the pictures, not the walk: every route is still walked, since a stop is
        // reached through those before it.
        if (!stops.contains(fullName(route, stop)))
            return;
        const Bitmap screenshot = driver.pixels();
        if (options.has("--shots"))
            save(screenshot, format("%s-%s-%s.png", prefix.c_str(), route.name, stop.name));
        sheet.add(screenshot, fullName(route, stop));
        if (sheet.isFull())
            finishSheet();
    };

    Tour tour(driver, look, language);
    tour.walkAll();
    // The last sheet is seldom full, so what is left on it is written here.
    if (!sheet.isEmpty())
        finishSheet();
    // Faults count wherever they occur, even at stops that --only leaves out.
    for (const std::string& fault : tour.faults())
        std::fprintf(stderr, "%s: %s\n", language.c_str(), fault.c_str());
    return tour.faults().empty();
}

int run(const CommandLine& options) {
    if (options.has("--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.has("--list")) {
        for (const Route& route : allRoutes())
            for (const Stop& stop : route.stops)
                std::puts(fullName(route, stop).c_str());
        return 0;
    }
    const auto folder = options.value("--out");
    if (!folder)
        throw std::runtime_error("--out DIR is required; try --help");
    fs::create_directories(*folder);
    bool isSound = true;
    // With &= photograph is called for every language, even after one has failed; && with isSound
    // on the left would skip the rest.
    for (const std::string& language : chosenLanguages(options))
        isSound &= photograph(options, *folder, language);
    return isSound ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(CommandLine(argc, argv, {"--help", "--list", "--shots"},
                               {"--out", "--language", "--size", "--only", "--assets"}));
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "plankor-tour: %s\n", failure.what());
        return 2;
    }
}
