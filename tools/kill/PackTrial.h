// Kills the game while it downloads, unpacks or moves in an event pack, which a server of its own serves on
// loopback. After each death a new process starts in that folder and must find none of what the download
// left, and the pack folder either as it was, empty, or holding the whole pack.
#pragma once

#include "common/ScratchFolder.h"

#include <map>
#include <random>
#include <string>
#include <sys/types.h>

namespace killtest {

class PackTrial {
public:
    // Throws std::runtime_error when the pack cannot be served, or does not arrive whole in a run that lives.
    PackTrial(std::uint32_t seed, std::string assetsFolder);
    PackTrial(const PackTrial&) = delete;
    PackTrial& operator=(const PackTrial&) = delete;
    ~PackTrial();

    struct Verdict {
        // Empty when all is well.
        std::string fault;
        // Where the death fell, as the folder shows it: "download", "unpack", "move in" or "after".
        std::string stage;
    };
    Verdict killOnce();

private:
    using Files = std::map<std::string, std::string>;

    void startServer();
    // Returns the child's wait status.
    int inChild(long killAfterMicroseconds, bool downloads) const;
    std::string stageOfDeath() const;
    std::string judge() const;

    std::uint32_t seed_;
    std::string assetsFolder_;
    ScratchFolder scratch_;
    std::mt19937 chance_;
    Files pack_;
    pid_t server_ = -1;
    std::string url_;
    std::string certificate_;
    // From the start of the download to its end, in a run that lives.
    long longestMicroseconds_ = 0;
};

} // namespace killtest
