/*
 * Formats printf-style lines and sends them through one function to the current sink, and keeps a
 * list of missing assets. A mutex covers the sink but not that list.
 */
#include "engine/core/Log.h"

#include "engine/core/Instance.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex sinkMutex;
LogSink currentSink;

struct MissingAssets {
    std::vector<std::string> names;
};

void write(LogLevel level, const std::string& line) {
    // Held while the sink runs, so lines never interleave; a sink must therefore not log or
    // replace itself, as this mutex cannot be locked twice by one thread.
    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
    else if (level == LogLevel::Error)
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::string formatList(const char* pattern, std::va_list arguments) {
    if (!pattern)
        return {};
    std::va_list again;
    // The measuring pass uses up the argument list, so the writing pass needs its own copy.
    va_copy(again, arguments);
    // A formatting error yields a negative length, which becomes an empty text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, arguments), 0), '\0');
    // The extra one leaves room for the terminator: five characters need a limit of six, and the
    // sixth falls on the string's own null.
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logDebug(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void logFailedCheck(const char* file, const char* function, int line) {
    logError("%s function:%s line:%d", file, function, line);
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void reportMissing(std::string_view name) {
    // Kept as an instance, so the list goes with the run and the next run reports the same names
    // afresh.
    auto& names = instance<MissingAssets>()->names;
    if (std::ranges::find(names, name) != names.end())
        return;
    names.emplace_back(name);
    logError("missing or unreadable: %s", names.back().c_str());
}

const std::vector<std::string>& missingAssets() {
    return instance<MissingAssets>()->names;
}

} // namespace engine
