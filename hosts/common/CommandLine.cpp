/*
 * Sorts the arguments into a map from option name to value, and reads the screen size and assets
 * folder out of it on request. The constructor refuses unknown options and missing values, while
 * the form of a value is checked when it is asked for. An option given twice keeps its last value.
 */
#include "common/CommandLine.h"

#include "engine/core/Log.h"
#include "engine/storage/ProgramFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

using namespace engine;

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 4096;

} // namespace

CommandLine::CommandLine(int argc, char** argv, const Names& switches, const Names& withValue) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::string name = argument.substr(0, argument.find('='));
        // The whole argument is compared, so "--name=value" does not pass for the switch "--name".
        if (switches.contains(argument)) {
            values_[name] = {};
            continue;
        }
        if (!withValue.contains(name))
            throw std::runtime_error("unknown option " + argument + "; try --help");
        // Without an equals sign the next argument is the value, even if it starts with dashes
        // itself.
        if (name != argument)
            values_[name] = argument.substr(name.size() + 1);
        else
            values_[name] = ++i < argc ? argv[i] : "";
        if (values_[name].empty())
            throw std::runtime_error(name + " needs a value");
    }
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    return has(name) ? std::optional(values_.at(name)) : std::nullopt;
}

std::optional<Size> CommandLine::screenSize() const {
    const auto text = value("--size");
    if (!text)
        return std::nullopt;
    int width = 0, height = 0;
    char extra = 0;
    // The last field catches leftovers: "800x600" fills two fields, while "800x600px" fills three
    // and is refused. Reading at most five characters a number keeps it from overflowing.
    if (std::sscanf(text->c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
        std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide)
        throw std::runtime_error(format("--size needs WIDTHxHEIGHT, each from %d to %d, not %s",
                                        kSmallestSide, kLargestSide, text->c_str()));
    return Size(width, height);
}

std::string CommandLine::assetsFolder() const {
    const std::string folder = value("--assets").value_or(assetsOfProgram());
    std::error_code error;
    // With an error code passed in, a folder that does not exist gives false instead of an
    // exception.
    if (!std::filesystem::is_directory(folder + "/textures", error))
        throw std::runtime_error("no assets in " + folder + "; ./play builds them");
    return folder;
}
