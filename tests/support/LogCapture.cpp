/*
 * Puts a sink into the engine's log and keeps the lines for a test to search. The sink and the
 * readers share one mutex, as lines can come from other threads, and the lists are handed out as
 * copies.
 */
#include "support/LogCapture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

LogCapture::LogCapture() {
    const bool echo = std::getenv("PLANKOR_LOG") != nullptr;
    // The sink holds `this`, so it must be taken out before the object goes.
    engine::setLogSink([this, echo](engine::LogLevel level, const std::string& line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(line);
        if (level == engine::LogLevel::Error)
            errors_.push_back(line);
        if (echo)
            std::printf("log: %s\n", line.c_str());
    });
}

LogCapture::~LogCapture() {
    // The sink goes first, because the loop below reads errors_ without the lock.
    engine::setLogSink(nullptr);
    if (testing::Test::HasFailure())
        for (const std::string& line : errors_)
            std::printf("logged error: %s\n", line.c_str());
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

bool LogCapture::has(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void LogCapture::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
    errors_.clear();
}
