/*
 * Builds an event pack, serves it from a forked process and times one download that is left to
 * finish. Each trial then wipes the data folder, kills a downloading child at a random moment
 * within that time, starts the game again in another child and checks what lies in the folder. The
 * game runs only in children, which hand back their wait status and the files in the scratch
 * folder. The pack must be complete before the server starts, and the server's address and
 * certificate must be known before the first child is forked.
 */
#include "PackTrial.h"

#include "Assassin.h"
#include "activity/ActivityConfigInfo.h"
#include "activity/ActivityConfigMgr.h"
#include "bot/Games.h"
#include "drive/Game.h"
#include "engine/core/Log.h"
#include "pack/HttpsServer.h"

#include <minizip/zip.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace engine;
namespace fs = std::filesystem;

namespace killtest {

namespace {

constexpr char kAnnouncement[] = "7-1-1-240301-240501";
// stageOfDeath looks for this file name, 7-1.zip, in the data folder, so the two change together.
constexpr char kPackPath[] = "/Plankor/7-1.zip";
// Enough files and bytes for a death to fall in each stage often; they do not compress, so that the download
// takes its share of the time.
constexpr int kFillers = 400;
// 400 files of 16 KiB make 6.25 MiB.
constexpr std::size_t kFillerBytes = 16 * 1024;
// It lies beside the data folder and not in it, so wiping the data leaves it alone.
constexpr char kElapsedFile[] = "elapsed";

// A file that cannot be opened reads as an empty string.
std::string readWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Keys are paths relative to the folder, so that the result can be compared with pack_ directly. A
// folder that is missing gives an empty map, and empty folders inside it do not show.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
    std::map<std::string, std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error))
        if (!each->is_directory())
            found[each->path().lexically_relative(folder)] = readWhole(each->path());
    return found;
}

std::string zipOf(const std::map<std::string, std::string>& entries, const std::string& path) {
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_BEST_SPEED);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    // Closing writes the archive's directory, so the file can be read back only after this.
    zipClose(archive, nullptr);
    return readWhole(path);
}

// Beside the pack's folder, where older versions staged it, or inside it.
bool isDownloadLeftover(const std::string& name) {
    return name.ends_with(".zip") || name.ends_with(".part") || name == "activity.unpacking" ||
           name == "activity.unpacked" || name == ".unpacking" || name == ".unpacked";
}

} // namespace

PackTrial::PackTrial(std::uint32_t seed, std::string assetsFolder)
    : seed_(seed), assetsFolder_(std::move(assetsFolder)), chance_(seed) {
    const Bytes levels = ActivityConfigInfo{.level = 1, .scoreGoal = 777}.record();
    pack_["event_7.bin"] = std::string(levels.begin(), levels.end());
    pack_["eventFixed_7.txt"] = "1|2,3";
    for (int filler = 0; filler < kFillers; ++filler) {
        // The bytes come from the seeded generator, so a seed always gives the same pack.
        std::string& bytes = pack_[format("art/filler_%d.png", filler)];
        bytes.resize(kFillerBytes);
        for (char& byte : bytes)
            byte = static_cast<char>(chance_());
    }
    startServer();

    // A proxy of the machine's must not be asked for loopback.
    setenv("no_proxy", "127.0.0.1", 1);
    fs::remove_all(scratch_.path("data"));
    // Zero means that the child exited by itself with code 0, which it does only when activity 7
    // is the current one.
    if (inChild(-1, true) != 0)
        throw std::runtime_error("the pack download cannot be played");
    longestMicroseconds_ = std::stol(readWhole(scratch_.path(kElapsedFile)));
    // judge accepts an empty pack folder, which is right after a death but not here, so this run
    // is compared with the pack as well.
    if (const std::string fault = judge();
        !fault.empty() || filesBelow(scratch_.path("data/activity")) != pack_)
        throw std::runtime_error("the pack does not arrive whole " + fault);
}

PackTrial::~PackTrial() {
    // A pid of zero or less would make kill signal whole groups of processes.
    if (server_ > 0) {
        kill(server_, SIGKILL);
        waitpid(server_, nullptr, 0);
    }
}

// In a process of its own, which no game has run in, so that the children fork from a process without
// threads.
void PackTrial::startServer() {
    const std::string zip = zipOf(pack_, scratch_.path("pack.zip"));
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::fflush(nullptr);
    server_ = fork();
    if (server_ == 0) {
        close(channel[0]);
        HttpsServer server;
        server.serve(kPackPath, {.body = zip});
        const std::string hello = server.url() + "\n" + server.certificate();
        const bool told = write(channel[1], hello.data(), hello.size()) == static_cast<ssize_t>(hello.size());
        close(channel[1]);
        // The server lives as long as this block, so the process sleeps here until the destructor
        // kills it.
        if (told)
            pause();
        _exit(1);
    }
    // The parent must close its own copy of the writing end, or the read below would never see the
    // end of the data and would wait for ever.
    close(channel[1]);
    std::string hello;
    char buffer[4096];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        hello.append(buffer, count);
    close(channel[0]);
    // Only the first line break divides the two, so the certificate may hold line breaks of its
    // own. A child that died before it could tell leaves no line break at all.
    const std::size_t end = hello.find('\n');
    if (end == std::string::npos)
        throw std::runtime_error("the pack server does not start");
    url_ = hello.substr(0, end);
    certificate_ = hello.substr(end + 1);
}

// The delay can be anything from 0 to the time of the run that lived, both included, so deaths
// also fall just before the download and after its end.
PackTrial::Verdict PackTrial::killOnce() {
    const long delay = std::uniform_int_distribution<long>(0, longestMicroseconds_)(chance_);
    fs::remove_all(scratch_.path("data"));
    const int status = inChild(delay, true);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return {"the download did not die"};
    // The stage has to be read before the restart, which may clear away the very files that show
    // it.
    Verdict verdict{.stage = stageOfDeath()};
    verdict.fault = inChild(-1, false) == 0 ? judge() : "the restart failed";
    if (!verdict.fault.empty())
        verdict.fault = format("killed after %ld µs, during the %s: %s", delay, verdict.stage.c_str(),
                               verdict.fault.c_str());
    return verdict;
}

// The child leaves without a clean exit. One that downloads waits to be killed, if it is to be.
int PackTrial::inChild(long killAfterMicroseconds, bool downloads) const {
    // The arguments give three kinds of run: (-1, true) downloads to the end, (delay, true)
    // downloads and is killed, and (-1, false) launches the game and leaves.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The home screen misses the pictures that the pack leaves out.
        setLogSink([](LogLevel, const std::string&) {});
        try {
            // The data folder is wiped between trials, so each child writes these two files again.
            // They lie outside data/activity, the part that is compared with the pack.
            const std::string data = scratch_.path("data");
            fs::create_directories(data + "/config");
            std::ofstream(data + "/config/ca.pem") << certificate_;
            std::ofstream(data + "/config/settings.json")
                << R"({"caFile": "config/ca.pem", "resourceServer": ")" << url_ << "\"}";
            drive::Driver driver(drive::theGame(), data, assetsFolder_);
            driver.setDate(2024, 3, 31);
            driver.answer("getRemoteStringValue:event_online", std::string(kAnnouncement));
            bot::launch(driver);
            // A restart ends here, so whatever has been cleared away by then was cleared by the
            // launch.
            if (!downloads)
                _exit(0);

            ActivityConfigMgr* schedule = ActivityConfigMgr::getInstance();
            const auto started = std::chrono::steady_clock::now();
            if (killAfterMicroseconds >= 0)
                assassin::strikeAfter(killAfterMicroseconds);
            schedule->download();
            while (schedule->isDownloading()) {
                driver.frames();
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            const auto elapsed = std::chrono::steady_clock::now() - started;
            std::ofstream(scratch_.path(kElapsedFile))
                << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
            // A download may finish sooner than the timed one. If it takes 70 ms and the kill is
            // set for 79 ms, the child waits out the last 9 here, so that it still dies by the
            // signal.
            if (killAfterMicroseconds >= 0)
                pause();
            _exit(schedule->getCurActivityId() == 7 ? 0 : 2);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            _exit(1);
        }
    }
    // If the wait fails, the status stays at -1, which reads neither as success nor as a death by
    // signal.
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

// The marks are looked for from the latest stage back to the earliest, and the first one found
// names the stage. With no mark left, a pack folder that holds files means the end, and an empty
// one the start.
std::string PackTrial::stageOfDeath() const {
    const std::string data = scratch_.path("data");
    if (fs::exists(data + "/activity/.unpacked"))
        return "move in";
    if (fs::exists(data + "/activity/.unpacking") || fs::exists(data + "/7-1.zip"))
        return "unpack";
    // The zip arrives under a temporary name of its own.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(data, ignored))
        if (const std::string name = entry.path().filename();
            name.starts_with("7-1.zip.") && name.ends_with(".part"))
            return "download";
    return filesBelow(data + "/activity").empty() ? "start" : "end";
}

std::string PackTrial::judge() const {
    std::string fault;
    for (const char* folder : {"data", "data/activity"}) {
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(scratch_.path(folder), none))
            if (isDownloadLeftover(entry.path().filename()))
                fault += format(" %s is left;", entry.path().filename().c_str());
    }
    // Contents are compared and not only names, so one cut-off file is a fault even when both
    // counts are 402, the 400 fillers and the two event files.
    const Files found = filesBelow(scratch_.path("data/activity"));
    if (!found.empty() && found != pack_)
        fault += format(" the pack folder holds %zu files, and the pack %zu;", found.size(), pack_.size());
    return fault;
}

} // namespace killtest
