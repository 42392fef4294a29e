/*
 * Runs the driver as a program: options come from the command line, commands from standard input,
 * answers go to standard output. run makes the Driver, applies the options and serves until the
 * input ends or the game quits. main turns what is thrown into a message and an exit status.
 */
#include "common/CommandLine.h"
#include "common/ExitStatus.h"
#include "drive/Game.h"
#include "drive/Protocol.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"

#include <charconv>
#include <csignal>
#include <iostream>

using namespace drive;

namespace {

constexpr const char* kUsage = R"(Usage: plankor-drive --data DIR [OPTION]...
Plays Plankor without a window: one command a line on standard input, one line of JSON in answer.
The commands are described in docs/drive.md.

  --data DIR                 the writable folder
  --size WIDTHxHEIGHT        the screen in pixels (720x1440)
  --seed N                   the seed of all chance (1)
  --now YYYY-MM-DDTHH:MM:SS  the local time at the start (the present)
  --assets DIR               the packaged files (assets, beside the program)
  --help                     this text
)";

void applySeed(Driver& driver, const std::string& text) {
    long long seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first character it cannot use; only at the string's closing zero was
    // all of it read.
    if (error != std::errc() || *end != '\0')
        throw Refusal("--seed needs a whole number, not " + text);
    // Wraps modulo 2^32, so -1 becomes 4294967295.
    driver.setSeed(static_cast<std::uint32_t>(seed));
}

void applyDate(Driver& driver, const std::string& text) {
    std::tm date{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &date);
    // The date is set before it is checked, because the check reads the clock back: 2024-02-30
    // shows up there as March. tm counts years from 1900 and months from 0.
    if (end)
        driver.setDate(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min,
                       date.tm_sec);
    // A day that its month does not have has carried over into the next.
    if (!end || *end != '\0' || engine::Clock::localNow().tm_mon != date.tm_mon)
        throw Refusal("--now needs a date such as 2024-03-05T12:00:00, not " + text);
}

void run(const CommandLine& options) {
    const auto dataFolder = options.value("--data");
    if (!dataFolder)
        throw Refusal("--data DIR is required; try --help");
    // Locks the folder; leaving this function, also by an exception, destroys the driver and
    // releases it.
    Driver driver(theGame(), *dataFolder, options.assetsFolder());
    // Set before serving, since a start command picks up size and seed.
    if (const auto size = options.screenSize())
        driver.setScreenSize(size->width, size->height);
    if (const auto seed = options.value("--seed"))
        applySeed(driver, *seed);
    if (const auto date = options.value("--now"))
        applyDate(driver, *date);
    serve(driver, std::cin, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    // A reader that has gone away must not cost the game its clean exit.
    std::signal(SIGPIPE, SIG_IGN);
    // The log goes to standard error, which leaves standard output to the JSON answers.
    engine::setLogSink([](engine::LogLevel, const std::string& line) { std::cerr << line + '\n'; });
    try {
        const CommandLine options(argc, argv, {"--help"},
                                  {"--data", "--size", "--seed", "--now", "--assets"});
        if (options.has("--help"))
            std::cout << kUsage;
        else
            run(options);
        return 0;
    } catch (const engine::FolderLock::InUse& inUse) {
        std::cerr << "plankor-drive: " << inUse.what() << '\n';
        // The client learns the reason from each answer; the program ends only when the input
        // does.
        refuseAll(inUse.what(), std::cin, std::cout);
        return exitstatus::kFolderInUse;
    } catch (const std::runtime_error& failure) {
        std::cerr << "plankor-drive: " << failure.what() << '\n';
        // Covers refused options too, as Refusal is a runtime_error. Here no command is answered.
        return exitstatus::kCannotStart;
    }
}
