/*
 * Has the kernel signal each change in a watched folder to the saving thread, counts the signals,
 * and kills the process at a chosen count. A timer can strike instead, independently of the files.
 */
#include "Assassin.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <system_error>

namespace killtest::assassin {

namespace {

std::atomic<int> operations = 0;
std::atomic<int> fatalOperation = 0;

void onFileOperation(int) {
    // The first signal makes the count 1, so the initial fatalOperation of 0 matches none.
    if (++operations == fatalOperation)
        raise(SIGKILL);
}

void check(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

// The signal goes to this thread, which is the one that saves, so it is handled before the next operation.
void watch(const std::string& folder) {
    std::signal(SIGIO, onFileOperation);
    // Stays open, because closing it would end the notifications.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    const f_owner_ex owner{F_OWNER_TID, gettid()};
    check(fcntl(descriptor, F_SETOWN_EX, &owner) == 0 &&
              fcntl(descriptor, F_NOTIFY, DN_CREATE | DN_MODIFY | DN_RENAME | DN_DELETE | DN_MULTISHOT) == 0,
          "cannot watch the folder");
}

int fileOperations() {
    return operations;
}

void strikeAtFileOperation(int number) {
    fatalOperation = number;
}

void strikeAfter(long microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    // The added nanosecond keeps the delay above zero, which would disarm the timer: 1,500,000
    // becomes 1 s and 500,000,001 ns.
    const itimerspec delay{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000 + 1}};
    check(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &delay, nullptr) == 0,
          "cannot set a timer");
}

} // namespace killtest::assassin
