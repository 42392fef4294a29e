#include "drive/Game.h"
#include "drive/Protocol.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/ProgramFolder.h"

#include <charconv>
#include <csignal>
#include <filesystem>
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

// Each option's value by its name.
using Options = std::map<std::string, std::string>;

Options readOptions(std::span<char*> arguments) {
    const std::set<std::string> known{"--data", "--size", "--seed", "--now", "--assets"};
    Options options;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string name = *next;
        if (name == "--help")
            return {{name, ""}};
        if (!known.contains(name))
            throw Refusal("unknown option " + name + "; try --help");
        if (++next == arguments.end() || **next == '\0')
            throw Refusal(name + " needs a value");
        options[name] = *next;
    }
    if (!options.contains("--data"))
        throw Refusal("--data DIR is required; try --help");
    return options;
}

void applySize(Driver& driver, const std::string& text) {
    int width = 0, height = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2)
        throw Refusal("--size needs WIDTHxHEIGHT, not " + text);
    driver.setScreenSize(width, height);
}

void applySeed(Driver& driver, const std::string& text) {
    long long seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || *end != '\0')
        throw Refusal("--seed needs a whole number, not " + text);
    driver.setSeed(static_cast<std::uint32_t>(seed));
}

void applyDate(Driver& driver, const std::string& text) {
    std::tm date{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &date);
    if (end)
        driver.setDate(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min,
                       date.tm_sec);
    // A day that its month does not have has carried over into the next.
    if (!end || *end != '\0' || engine::Clock::localNow().tm_mon != date.tm_mon)
        throw Refusal("--now needs a date such as 2024-03-05T12:00:00, not " + text);
}

void run(const Options& options) {
    const std::string assets =
        options.contains("--assets") ? options.at("--assets") : engine::assetsOfProgram();
    if (!std::filesystem::is_directory(assets))
        throw Refusal("there are no assets in " + assets);
    Driver driver(theGame(), options.at("--data"), assets);
    for (const auto& [name, apply] :
         {std::pair{"--size", &applySize}, {"--seed", &applySeed}, {"--now", &applyDate}})
        if (options.contains(name))
            apply(driver, options.at(name));
    serve(driver, std::cin, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    // A reader that has gone away must not cost the game its clean exit.
    std::signal(SIGPIPE, SIG_IGN);
    engine::setLogSink([](engine::LogLevel, const std::string& line) { std::cerr << line + '\n'; });
    try {
        const Options options = readOptions({argv + 1, argv + argc});
        if (options.contains("--help"))
            std::cout << kUsage;
        else
            run(options);
        return 0;
    } catch (const std::runtime_error& failure) {
        std::cerr << "plankor-drive: " << failure.what() << '\n';
        return 2;
    }
}
