// Someone else who can write in the game's folder, as in a shared place, and who works against the game
// while it saves or unpacks: on its own thread, in a tight loop, until it is stopped or the object goes.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdio.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

class Intruder {
public:
    // Moves the folder at `path` aside, puts a link to `outside` in its place, and then the folder back, over
    // and over. When it stops, the folder is back under its name.
    static Intruder swapping(const std::string& path, const std::string& aside, const std::string& outside) {
        return Intruder([=](std::stop_token stop, std::atomic<int>&) {
            while (!stop.stop_requested()) {
                const bool movedAside = ::rename(path.c_str(), aside.c_str()) == 0;
                ::symlink(outside.c_str(), path.c_str());
                std::this_thread::yield();
                ::unlink(path.c_str());
                if (movedAside)
                    ::rename(aside.c_str(), path.c_str());
            }
            std::error_code ignored;
            if (::rename(aside.c_str(), path.c_str()) != 0)
                std::filesystem::remove_all(aside, ignored);
        });
    }

    // Puts a link to `outside` under the name whenever it is not there.
    static Intruder planting(const std::string& path, const std::string& outside) {
        return Intruder([=](std::stop_token stop, std::atomic<int>& planted) {
            while (!stop.stop_requested())
                planted += ::symlink(outside.c_str(), path.c_str()) == 0;
        });
    }

    // Removes whatever stands under each of the names in turn and puts a link to `outside(path)` there, round
    // and round.
    static Intruder replanting(std::vector<std::string> paths,
                               std::function<std::string(const std::string&)> outside) {
        return Intruder([=](std::stop_token stop, std::atomic<int>& planted) {
            while (!stop.stop_requested())
                for (const std::string& path : paths) {
                    ::unlink(path.c_str());
                    planted += ::symlink(outside(path).c_str(), path.c_str()) == 0;
                }
        });
    }

    // The links that it has made so far.
    int planted() const { return *planted_; }

    void stop() {
        thread_.request_stop();
        if (thread_.joinable())
            thread_.join();
    }

private:
    using Work = std::function<void(std::stop_token, std::atomic<int>&)>;

    explicit Intruder(Work work)
        : planted_(std::make_unique<std::atomic<int>>(0)), thread_(std::move(work), std::ref(*planted_)) {}

    // Where the thread counts, which stays put when the object is moved.
    std::unique_ptr<std::atomic<int>> planted_;
    std::jthread thread_;
};

// Every file and link below the folder, never following one, by its name there: a file by its contents,
// a link by where it points.
inline std::map<std::string, std::string> contentsOf(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (fs::recursive_directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error)) {
        const std::string name = fs::relative(each->path(), folder).string();
        if (each->is_symlink())
            contents[name] = "link to " + fs::read_symlink(each->path()).string();
        else if (each->is_regular_file()) {
            std::string& content = contents[name];
            if (FILE* file = ::fopen(each->path().c_str(), "rb")) {
                char block[4096];
                for (std::size_t count; (count = ::fread(block, 1, sizeof block, file)) > 0;)
                    content.append(block, count);
                ::fclose(file);
            }
        } else if (!each->is_directory())
            contents[name] = "neither a file nor a folder";
    }
    return contents;
}
