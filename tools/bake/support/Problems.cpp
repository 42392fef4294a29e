/*
 * Gathers faults as sorted, distinct lines behind a mutex, so the output does not depend on which
 * thread reported first and a fault reported twice prints once.
 */
#include "support/Problems.h"

#include <cstdio>

namespace bake {

void Problems::add(const std::string& place, const std::string& reason) {
    std::lock_guard lock(mutex_);
    lines_.insert(place + ": " + reason);
}

bool Problems::attempt(const std::string& place, const std::function<void()>& work) {
    try {
        // Runs without the lock, so the work may itself call add.
        work();
        return true;
    } catch (const std::exception& error) {
        // What does not derive from std::exception passes through to the caller.
        add(place, error.what());
        return false;
    }
}

bool Problems::any() const {
    std::lock_guard lock(mutex_);
    return !lines_.empty();
}

void Problems::print() const {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_)
        std::fprintf(stderr, "error: %s\n", line.c_str());
}

} // namespace bake
