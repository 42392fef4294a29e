/*
 * Reads the command line, settles the screen size and the folders, and runs the game in a
 * DesktopHost until it ends. Failures travel as exceptions to main(), which turns them into a line
 * on standard error and an exit status. A folder that is in use has a status of its own and is
 * also told in a box.
 */
#include "app/GameApplication.h"
#include "common/CommandLine.h"
#include "common/ExitStatus.h"
#include "desktop/DesktopHost.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// The defaults in brackets repeat kDefaultScreen and defaultDataFolder(), and have to be changed
// along with them.
constexpr const char* kUsage = R"(Usage: plankor [OPTION]...
Plankor, a block puzzle. The mouse is the finger and Escape is the back key.

  --data DIR           where the game is saved ($XDG_DATA_HOME/plankor)
  --size WIDTHxHEIGHT  the size of the window, made smaller if the display needs it (720x1440)
  --assets DIR         the packaged files (assets, beside the program)
  --verbose            write the debug log to standard error
  --help               this text
  --version            the version
)";

constexpr engine::Size kDefaultScreen{720, 1440};

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules call for an absolute path, so a relative one is passed over in favour of HOME.
    if (dataHome && *dataHome == '/')
        return dataHome + std::string("/plankor");
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home + std::string("/.local/share/plankor");
    throw std::runtime_error("nowhere to save the game: set HOME, or give --data DIR");
}

void play(const CommandLine& options) {
    if (options.has("--verbose"))
        engine::setLogSink(
            [](engine::LogLevel, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    const engine::Size screen = options.screenSize().value_or(kDefaultScreen);
    const std::string dataFolder = options.has("--data") ? *options.value("--data") : defaultDataFolder();
    // The host is a temporary: its window and folder lock are gone before play() returns, and also
    // before main() handles an exception from it.
    desktop::DesktopHost(createGameApplication(), {options.assetsFolder(), dataFolder, screen}).run();
}

// The player may not have started the game from a terminal.
void tellOfFolderInUse(const engine::FolderLock::InUse& inUse) {
    std::fprintf(stderr, "plankor: %s\n", inUse.what());
    std::string sentence = inUse.what();
    // The message starts in lower case to follow "plankor: " on the terminal; the box shows it as
    // a full sentence.
    sentence[0] = static_cast<char>(std::toupper(sentence[0]));
    desktop::Window::tell(sentence + '.');
}

} // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine options(argc, argv, {"--help", "--version", "--verbose"},
                                  {"--data", "--size", "--assets"});
        // Help wins over the version, and either one ends the program without touching a folder or
        // the display.
        if (options.has("--help"))
            std::fputs(kUsage, stdout);
        else if (options.has("--version"))
            std::puts("Plankor " PLANKOR_VERSION);
        else
            play(options);
        return 0;
    } catch (const engine::FolderLock::InUse& inUse) {
        tellOfFolderInUse(inUse);
        return exitstatus::kFolderInUse;
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "plankor: %s\n", failure.what());
        return exitstatus::kCannotStart;
    }
}
