// Holds a scene against docs/scene-files.md, and what it names against what was baked.
#pragma once

#include "data/Json.h"

#include <map>

namespace bake {

struct Bakery;

class SceneChecker {
public:
    // By packaged path.
    using Scenes = std::map<std::string, const Json*>;

    SceneChecker(Bakery& bakery, const Scenes& scenes, std::string place)
        : bakery_(bakery), scenes_(scenes), place_(std::move(place)) {}

    // Reports to the bakery. A number where a text belongs, as an expression leaves it, becomes text.
    void check(Json& scene);

private:
    void checkNode(Json& node, const std::string& path);
    void checkValue(const std::string& member, Json& value) const;
    void checkReferences(const Json& node, const std::string& type) const;
    void checkTimeline(Json& timeline, const Json& scene);
    void checkKeys(const std::string& property, Json& keys) const;
    const Json& nestedScene(const Json& node) const;
    bool hasNode(const Json& parent, std::string_view path) const;

    Bakery& bakery_;
    const Scenes& scenes_;
    std::string place_;
};

} // namespace bake
