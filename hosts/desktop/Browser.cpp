#include "desktop/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {

bool Browser::open(const std::string& address) {
    // The opener would just as well take an option, or run a local file.
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        return false;
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    openers_.push_back(opener);
    return true;
}

void Browser::collectFinished() {
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

} // namespace desktop
