/*
 * Keeps the list of sub-commands, which each Command joins from its constructor, and reads
 * whole-number options for them. The list holds plain pointers, so a Command has to stay at its
 * address for as long as the list is used, as a constant at file scope does.
 */
#include "Command.h"

#include "framework/helper/TextUtils.h"

#include <stdexcept>

Command::Command(std::string name, std::string summary, CommandLine::Names options, Run run)
    : name(std::move(name)), summary(std::move(summary)), options(std::move(options)), run(std::move(run)) {
    // The parameter of the same name has been moved from by now, so "this->" is needed to reach
    // the member.
    this->options.insert({"--assets", "--jobs"});
    all().push_back(this);
}

// The list is made at the first call, so commands constructed before main find it ready whatever
// order their sources are initialised in.
std::vector<const Command*>& Command::all() {
    static std::vector<const Command*> commands;
    return commands;
}

int numberOption(const CommandLine& options, const std::string& name, int fallback) {
    const auto text = options.value(name);
    if (!text)
        return fallback;
    // Zero passes; a negative number is refused like text that is no number.
    if (const auto number = parseInt(*text); number && *number >= 0)
        return *number;
    throw std::runtime_error(name + " needs a whole number, not " + *text);
}
