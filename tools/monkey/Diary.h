// What has happened in a run, by name and count: the proof that a monkey has been everywhere.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace monkey {

struct Diary {
    void note(const std::string& what, const std::string& detail = {}) {
        ++counts[what];
        if (trace)
            trace(what + ' ' + detail);
    }
    long count(const std::string& what) const {
        const auto found = counts.find(what);
        return found == counts.end() ? 0 : found->second;
    }

    std::map<std::string, long> counts;
    // Hears of every entry as it is made.
    std::function<void(const std::string& line)> trace;
};

} // namespace monkey
