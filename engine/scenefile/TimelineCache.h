// The parsed timelines of scene files, under their file names.
#pragma once

#include "engine/core/Bytes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Timeline;
struct TimelineData;

class TimelineCache {
public:
    // Parses the bytes unless the name is known. False, with a log line, when they are malformed.
    bool add(std::string_view name, ByteView file);
    bool has(std::string_view name) const;

    // A new timeline, after `add`; null when that fails. A file that has no timeline gives an empty one.
    Timeline* create(std::string_view name, ByteView file);

private:
    std::map<std::string, std::shared_ptr<const TimelineData>, std::less<>> parsed_;
};

TimelineCache& timelines();

} // namespace engine
