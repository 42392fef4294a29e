// A sub-command of plankor-levels. Any source in this folder adds one by defining it:
//
//     const Command kProve{"prove", "plays every level", {"--seeds"}, [](const CommandLine& options) { ...
//     }};
//
// Every command takes --assets and --jobs too. A std::runtime_error ends the program with its message.
#pragma once

#include "common/CommandLine.h"

#include <functional>
#include <vector>

struct Command {
    // Returns the program's exit status.
    using Run = std::function<int(const CommandLine&)>;

    // Each of `options` takes a value.
    Command(std::string name, std::string summary, CommandLine::Names options, Run run);
    static std::vector<const Command*>& all();

    std::string name;
    std::string summary;
    CommandLine::Names options;
    Run run;
};

int numberOption(const CommandLine& options, const std::string& name, int fallback);
