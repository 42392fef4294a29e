// Shares games out among processes, since there is one engine to a process. Each worker has a driver of its
// own, not started yet, on a scratch folder. Call this before the program has run a game itself.
#pragma once

#include "common/CommandLine.h"

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace drive {
class Driver;
}

// Runs the tasks 0 to count - 1 in as many workers as --jobs says, and gives their answers in that order.
// Throws when a task has thrown or crashed.
std::vector<std::string> runInWorkers(const CommandLine& options, int count,
                                      const std::function<std::string(drive::Driver&, int task)>& task);

// The same for answers that are plain structs, such as bot::Outcome.
template <class Task, class Result = std::invoke_result_t<Task, drive::Driver&, int>>
std::vector<Result> collectFromWorkers(const CommandLine& options, int count, Task task) {
    static_assert(std::is_trivially_copyable_v<Result>);
    const auto asBytes = [&](drive::Driver& driver, int index) {
        const Result result = task(driver, index);
        return std::string(reinterpret_cast<const char*>(&result), sizeof result);
    };
    std::vector<Result> results;
    for (const std::string& bytes : runInWorkers(options, count, asBytes))
        std::memcpy(&results.emplace_back(), bytes.data(), sizeof(Result));
    return results;
}
