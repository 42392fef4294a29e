// What a scene file says of its timeline. It never changes, and all timelines of the file share it.
#pragma once

#include "engine/scenefile/Timeline.h"
#include "engine/scenefile/Track.h"

#include <map>

namespace engine {

class SceneDocument;

struct TimelineData {
    struct Range {
        int first = 0;
        int last = 0;
    };

    explicit TimelineData(const SceneDocument& document);

    std::size_t fingerprint;
    float framesPerSecond = 60;
    int lastFrame = 0;
    std::map<std::string, Range, std::less<>> animations;
    // By frame.
    std::vector<FrameEvent> events;
    std::vector<Track> tracks;
};

} // namespace engine
