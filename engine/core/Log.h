// The log, printf-style, from any thread; and the record of assets that were asked for in vain.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Error };

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);
// Notes a broken expectation with its place in the source, and goes on.
void logFailedCheck(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                    int line = __builtin_LINE());

// Where lines go. Without a sink, errors go to standard error and debug lines nowhere.
using LogSink = std::function<void(LogLevel, const std::string& line)>;
void setLogSink(LogSink sink);

// Records a picture, font, sound, scene file or text key that could not be had, and logs it once a run.
// Main thread only.
void reportMissing(std::string_view name);
const std::vector<std::string>& missingAssets();

} // namespace engine
