// What is wrong with the sources. A bake goes on after a problem, so that one run reports them all.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace bake {

// A fault in a source, worded for its author.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Safe to use from several threads.
class Problems {
public:
    void add(const std::string& place, const std::string& reason);
    // Runs the work and records what it throws; true when it ran to its end.
    bool attempt(const std::string& place, const std::function<void()>& work);
    bool any() const;
    void print() const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> lines_;
};

} // namespace bake
