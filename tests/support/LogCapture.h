// Collects the log for as long as it lives. A test that has failed gets the errors printed; with
// PLANKOR_LOG set in the environment, every line is printed as it comes.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    // Whether some line contains the text.
    bool has(std::string_view text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};
