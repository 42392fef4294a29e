// Writes stop after so many bytes of a file, as on a disk that has filled up: a write past the limit fails
// with EFBIG, as one on a full disk does with ENOSPC. For the whole process while the object lives.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit limit{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    sighandler_t usualHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};
