// plankor-close: closes the game at moments after each paid or rewarded action, and checks what the next
// start finds. See docs/testing.md.
#include "Sweep.h"
#include "common/CommandLine.h"
#include "engine/core/Log.h"
#include "framework/helper/TextUtils.h"

#include <cstdio>
#include <stdexcept>

using namespace closetest;
using engine::format;

namespace {

// Goes to stdout for --help and to stderr after a failure, so a wrong option shows the right ones.
constexpr char kUsage[] =
    R"(plankor-close [--action TEXT] [--at SECONDS,...] [--short] [--jobs N] [--assets DIR]
  --action TEXT  only the actions whose names contain it
  --at S,...     these moments after the deciding input; all of the sweep by default
  --short        the share that ./check runs: two moments of each action
  --jobs N       runs at a time; 2 by default
)";

// What ./check runs of each action: one moment inside the usual delays and one after them.
constexpr double kShortMoments[] = {0.1, 4};

// --short takes precedence over --at, and with neither the full list is used. "--at 0.1,4" gives
// {0.1, 4}; a piece that does not begin with a number makes std::stod throw, which ends the
// program through main's handler.
std::vector<double> momentsAsked(const CommandLine& options) {
    if (options.has("--short"))
        return {std::begin(kShortMoments), std::end(kShortMoments)};
    const std::optional<std::string> asked = options.value("--at");
    if (!asked)
        return {moments().begin(), moments().end()};
    std::vector<double> found;
    for (const std::string& text : split(*asked, ","))
        found.push_back(std::stod(text));
    return found;
}

// Each number brings its own leading space, so {0.1, 4} gives " 0.1 4" and the callers write
// "at%s" with no space between.
std::string listOf(const std::vector<double>& moments) {
    std::string text;
    for (const double moment : moments)
        text += format(" %g", moment);
    return text;
}

// Returns the number of faults.
int tryAction(const Sweep& sweep, const Action& action, const std::vector<double>& moments) {
    const Report report = sweep.run(action, moments);
    std::map<std::string, std::vector<double>> found;
    // A fault of the sweep as a whole counts once, and each faulty moment counts once more: a
    // report fault with two bad moments returns 3.
    int faults = report.fault.empty() ? 0 : 1;
    for (const Verdict& verdict : report.verdicts) {
        // Faulty moments share the key "LOST" here, whatever their fault; the details are printed
        // further down. The map sorts capitals first, so "LOST" leads the summary line.
        found[verdict.fault.empty() ? verdict.found : "LOST"].push_back(verdict.moment);
        faults += !verdict.fault.empty();
    }
    std::string summary;
    for (const auto& [what, when] : found)
        summary += format("; %s at%s", what.c_str(), listOf(when).c_str());
    std::printf("%s%s\n  all of it brings:%s\n", action.name, summary.c_str(),
                changes(report.never, report.whole).c_str());
    if (!report.fault.empty())
        std::printf("  FAULT: %s\n", report.fault.c_str());
    // Moments that found the same are told together.
    std::vector<std::pair<std::string, std::vector<double>>> faultsFound;
    for (const Verdict& verdict : report.verdicts) {
        if (verdict.fault.empty())
            continue;
        // Only the last group is compared, and sound moments in between do not break it. Fault A
        // at 0.1 and 0.5 with a sound 0.2 makes one line, while A, B, A makes three.
        if (faultsFound.empty() || faultsFound.back().first != verdict.fault)
            faultsFound.push_back({verdict.fault, {}});
        faultsFound.back().second.push_back(verdict.moment);
    }
    for (const auto& [fault, when] : faultsFound)
        std::printf("  at%s s: %s\n", listOf(when).c_str(), fault.c_str());
    // Shows each action's result as soon as it is known, and leaves no buffered text that a forked
    // child of the next sweep could inherit and print again.
    std::fflush(stdout);
    return faults;
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine options(argc, argv, {"--help", "--short"}, {"--action", "--at", "--jobs", "--assets"});
    if (options.has("--help"))
        return std::fputs(kUsage, stdout) < 0;
    const std::optional<int> jobs = parseInt(options.value("--jobs").value_or("2"));
    if (!jobs || *jobs < 1)
        throw std::runtime_error("--jobs needs a number");
    const Sweep sweep(options.assetsFolder(), *jobs);
    const std::vector<double> asked = momentsAsked(options);
    const std::string wanted = options.value("--action").value_or("");
    int tried = 0, faults = 0;
    for (const Action& action : actions()) {
        // Part of a name is enough, so one text can pick several actions; letter case counts.
        if (std::string_view(action.name).find(wanted) == std::string_view::npos)
            continue;
        ++tried;
        faults += tryAction(sweep, action, asked);
    }
    // Without this a misspelt name would end with no faults and look like success.
    if (tried == 0)
        throw std::runtime_error("there is no such action");
    std::printf("%d actions; %d faults\n", tried, faults);
    // The count itself would not do as an exit status: only its low eight bits reach the shell, so
    // 256 faults would read as 0.
    return faults > 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "plankor-close: %s\n%s", failure.what(), kUsage);
    return 1;
}
