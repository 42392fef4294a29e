/*
 * Forks worker processes that leave one file for each answer in a shared scratch folder, then
 * waits for them all and reads the files in task order. The tasks are dealt out by stride: with 3
 * jobs and 8 tasks, worker 0 takes 0, 3 and 6. A missing file is the only sign of failure that the
 * parent looks for, so it covers exceptions and crashes alike.
 */
#include "Workers.h"

#include "Command.h"
#include "common/ScratchFolder.h"
#include "drive/Game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

constexpr int kDefaultJobs = 3;

} // namespace

std::vector<std::string> runInWorkers(const CommandLine& options, int count,
                                      const std::function<std::string(drive::Driver&, int task)>& task) {
    const std::string assets = options.assetsFolder();
    // No more workers than tasks. A count of 0 gives no jobs, no forks and an empty result.
    const int jobs = std::min(std::max(numberOption(options, "--jobs", kDefaultJobs), 1), count);
    const ScratchFolder scratch;
    const auto answerFile = [&](int index) { return scratch.path("answer" + std::to_string(index)); };

    const auto work = [&](int worker) {
        // Declared outside the try so that the handler can name the task that failed. The worker's
        // later tasks are then not run.
        int index = worker;
        try {
            drive::Driver driver(drive::theGame(), scratch.path("data" + std::to_string(worker)), assets);
            driver.setDate(2024, 12, 31);
            for (; index < count; index += jobs) {
                const std::string answer = task(driver, index);
                std::ofstream(answerFile(index), std::ios::binary) << answer;
            }
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "task %d: %s\n", index, failure.what());
        }
        std::fflush(nullptr);
    };

    // A child inherits a copy of whatever is still buffered and would print it a second time when
    // it flushes.
    std::fflush(nullptr);
    for (int worker = 0; worker < jobs; ++worker) {
        if (fork() == 0) {
            work(worker);
            // Ends the child without running destructors or exit handlers, so the scratch folder
            // is left to the parent. It flushes nothing either, which is why work does so last.
            _exit(0);
        }
    }
    while (wait(nullptr) > 0) {
    }

    std::vector<std::string> answers;
    for (int index = 0; index < count; ++index) {
        std::ifstream file(answerFile(index), std::ios::binary);
        if (!file)
            throw std::runtime_error("task " + std::to_string(index) + " has failed");
        answers.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return answers;
}
