/*
 * Finds the command named by the first argument, runs it with the arguments after it and returns
 * its result as the exit status.
 */
#include "Command.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

void printUsage() {
    std::puts("Usage: plankor-levels COMMAND [OPTION VALUE]...\n"
              "Makes levels, and proves them by playing the real game.\n");
    std::ranges::sort(Command::all(), {}, &Command::name);
    for (const Command* command : Command::all()) {
        // The empty string, padded to 20, indents the options to stand below the summary: 2 spaces
        // and a name 18 wide.
        std::printf("  %-18s %s\n%20s", command->name.c_str(), command->summary.c_str(), "");
        for (const std::string& option : command->options)
            std::printf(" %s", option.c_str());
        std::puts("");
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "";
    const auto command = std::ranges::find(Command::all(), name, &Command::name);
    if (command == Command::all().end()) {
        printUsage();
        // Asking for help is no failure; a missing or unknown name is.
        return name == "--help" ? 0 : 2;
    }
    try {
        // Shifted by one, so that the command's name stands where the program's was.
        return (*command)->run(CommandLine(argc - 1, argv + 1, {}, (*command)->options));
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "plankor-levels: %s\n", failure.what());
        return 2;
    }
}
