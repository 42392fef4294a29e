// Opens web pages in the user's browser. The address is one argument of the opener, never part of a command.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace desktop {

class Browser {
public:
    // False for anything but an http or https address, and where the desktop has no opener.
    bool open(const std::string& address);
    // Lets go of the openers that have ended. Never waits.
    void collectFinished();

private:
    std::vector<pid_t> openers_;
};

} // namespace desktop
