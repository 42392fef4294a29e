/*
 * Bakes the scenes in two passes: the first completes every timeline and enters the scene in a
 * map, the second checks each scene and packs it as JSON. They are apart because a scene may nest
 * any other, and the checker reads the nested timeline and nodes. The map points into the vector
 * of sources, which must not grow or be reordered once the first pass has begun.
 */
#include "data/Scenes.h"

#include "Bakery.h"
#include "data/JsonSources.h"
#include "data/SceneChecker.h"

#include <algorithm>

namespace bake {

namespace {

// Takes the "animate" members out of the tree, as tracks under their nodes' name paths.
void gatherTracks(Json& node, const std::string& path, bool isNamed, Json::Object& tracks) {
    if (const Json* track = node.find("animate")) {
        if (!isNamed)
            throw Error("an animated node and its ancestors need names");
        tracks.emplace_back(path, *track);
        // The track has been copied by now, which matters as the pointer leads into the member
        // removed here. SceneChecker does not know "animate", so it must be gone before the check.
        node.remove("animate");
    }
    if (Json* children = node.find("children")) {
        for (Json& child : children->items()) {
            const std::string name = child.get("name", std::string()).asText();
            gatherTracks(child, path.empty() ? name : path + "/" + name, isNamed && !name.empty(), tracks);
        }
    }
}

// The highest frame of any key, animation end or event: keys up to 40, an animation [0, 60] and an
// event at 50 give 60. Lists too short for the index are passed over and left for the checker to
// report.
double lastFrame(const Json& timeline) {
    double last = 0;
    const auto reach = [&](const Json& list, size_t index) {
        if (index < list.items().size())
            last = std::max(last, list.items()[index].number());
    };
    if (const Json* tracks = timeline.find("tracks"))
        for (const auto& [path, track] : tracks->members())
            for (const auto& [property, keys] : track.members())
                for (const Json& key : keys.items())
                    reach(key, 0);
    if (const Json* animations = timeline.find("animations"))
        for (const auto& [name, range] : animations->members())
            reach(range, 1);
    if (const Json* events = timeline.find("events"))
        for (const Json& event : events->items())
            reach(event, 0);
    return last;
}

void completeTimeline(Json& scene) {
    Json::Object tracks;
    gatherTracks(scene, "", true, tracks);
    for (auto& [path, track] : tracks) {
        // Made inside the loop, so a scene without animated nodes gets no empty timeline.
        Json& all = scene.member("timeline", Json::Object()).member("tracks", Json::Object());
        if (all.find(path))
            throw Error("two tracks for \"" + path + "\"");
        all.member(path) = std::move(track);
    }
    // Follows the merge, so that the gathered tracks count towards the last frame.
    if (Json* timeline = scene.find("timeline"))
        timeline->member("frames", lastFrame(*timeline));
}

} // namespace

void bakeScenes(Bakery& bakery) {
    std::vector<JsonSource> sources = readJsonSources(bakery, "scenes", ".csb");
    SceneChecker::Scenes scenes;
    for (JsonSource& source : sources)
        if (bakery.problems.attempt(source.place, [&] { completeTimeline(source.content); }))
            scenes[source.path] = &source.content;
    for (JsonSource& source : sources) {
        if (!scenes.contains(source.path))
            continue;
        bakery.problems.attempt(source.place, [&] {
            SceneChecker(bakery, scenes, source.place).check(source.content);
            bakery.package.add(source.path, source.content.dump() + "\n");
        });
    }
}

} // namespace bake
