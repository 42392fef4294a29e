/*
 * Parses the timeline of a scene file when its name is first asked for, and lets the timelines
 * created under that name share the result.
 */
#include "engine/scenefile/TimelineCache.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/scenefile/SceneValue.h"
#include "engine/scenefile/TimelineData.h"

namespace engine {

bool TimelineCache::add(std::string_view name, ByteView file) {
    // The name alone decides: bytes given later under a known name are not looked at.
    if (has(name))
        return true;
    try {
        // A throw comes before anything is stored, so a malformed file is parsed and logged again
        // next time.
        parsed_.emplace(name, std::make_shared<TimelineData>(SceneDocument(file)));
        return true;
    } catch (const MalformedScene& fault) {
        logError("The timeline of %s is malformed: %s", std::string(name).c_str(), fault.what());
        return false;
    }
}

bool TimelineCache::has(std::string_view name) const {
    return parsed_.contains(name);
}

Timeline* TimelineCache::create(std::string_view name, ByteView file) {
    return add(name, file) ? engine::create<Timeline>(parsed_.find(name)->second) : nullptr;
}

TimelineCache& timelines() {
    return *instance<TimelineCache>();
}

} // namespace engine
