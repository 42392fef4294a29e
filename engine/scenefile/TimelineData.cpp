/*
 * Copies a timeline out of the parsed JSON, so that nothing in it depends on the document
 * afterwards.
 */
#include "engine/scenefile/TimelineData.h"

#include "engine/scenefile/SceneValue.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kMostFrames = 100'000;
constexpr float kFastestRate = 1000;

} // namespace

TimelineData::TimelineData(const SceneDocument& document) : fingerprint(document.fingerprint()) {
    const SceneValue timeline = document.root()["timeline"];
    // Only the fingerprint is set then; the defaults make a timeline of frame 0 without tracks.
    if (!timeline)
        return;
    // Read first, as ranges and events are checked against it.
    lastFrame = timeline["frames"].integer(0, kMostFrames);
    if (const auto rate = timeline["fps"])
        framesPerSecond = rate.number(1, kFastestRate);

    for (const SceneValue& range : timeline["animations"].members()) {
        const int first = range.at(0).integer(0, lastFrame);
        animations.emplace(range.name(), Range{first, range.at(1).integer(first, lastFrame)});
    }
    for (const SceneValue& event : timeline["events"].elements())
        events.push_back({event.at(0).integer(0, lastFrame), std::string(event.at(1).text())});
    // Playing walks the events in order of frame; those of one frame keep the file's order.
    std::ranges::stable_sort(events, {}, &FrameEvent::frame);

    for (const SceneValue& node : timeline["tracks"].members())
        for (const SceneValue& keys : node.members())
            tracks.emplace_back(node.name(), keys);
}

} // namespace engine
