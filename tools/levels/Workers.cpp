#include "Workers.h"

#include "Command.h"
#include "drive/Game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultJobs = 3;

// In memory where that can be had: the game saves after every move.
struct ScratchFolder {
    ScratchFolder() {
        const fs::path parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
        std::string pattern = parent / "plankor-levels-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder in " + parent.string());
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path answer(int task) const { return path / ("answer" + std::to_string(task)); }
    fs::path data(int worker) const { return path / ("data" + std::to_string(worker)); }

    fs::path path;
};

} // namespace

std::vector<std::string> runInWorkers(const CommandLine& options, int count,
                                      const std::function<std::string(drive::Driver&, int task)>& task) {
    const std::string assets = options.assetsFolder();
    const int jobs = std::min(std::max(numberOption(options, "--jobs", kDefaultJobs), 1), count);
    const ScratchFolder scratch;

    const auto work = [&](int worker) {
        int index = worker;
        try {
            drive::Driver driver(drive::theGame(), scratch.data(worker), assets);
            driver.setDate(2024, 12, 31);
            for (; index < count; index += jobs) {
                const std::string answer = task(driver, index);
                std::ofstream(scratch.answer(index), std::ios::binary) << answer;
            }
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "task %d: %s\n", index, failure.what());
        }
        std::fflush(nullptr);
    };

    std::fflush(nullptr);
    for (int worker = 0; worker < jobs; ++worker) {
        if (fork() == 0) {
            work(worker);
            _exit(0);
        }
    }
    while (wait(nullptr) > 0) {
    }

    std::vector<std::string> answers;
    for (int index = 0; index < count; ++index) {
        std::ifstream file(scratch.answer(index), std::ios::binary);
        if (!file)
            throw std::runtime_error("task " + std::to_string(index) + " has failed");
        answers.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return answers;
}
