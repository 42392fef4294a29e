/*
 * Walks the node tree of a scene and then its timeline, holding each member against the tables
 * below and turning name-like members into text in place. Each node and each track has its own
 * attempt, so one run can report several problems of a scene. References are looked up in the
 * bakery's pictures, strings and package and in the map of all scenes, which must therefore be
 * filled before a check. Tracks may lead into nested scenes, whose trees are read but not changed.
 */
#include "data/SceneChecker.h"

#include "Bakery.h"
#include "support/Functions.h"
#include "support/Text.h"

#include <algorithm>

namespace bake {

namespace {

// The space at the end matters: the members of a type are appended directly, and isOneOf needs a
// space between words.
const std::string nodeMembers =
    "type name tag pos size anchor scale rotation z visible opacity color key layout children ";
const std::string panelMembers = "background gradientTo picture insets clip touch ";
const std::string scrollMembers = panelMembers + "direction bounce ";

const std::map<std::string, std::string> membersOfType = {
    {"node", ""},
    {"sprite", "picture flipX flipY blend"},
    {"image", "picture insets flipX flipY touch"},
    {"button", "picture pressed disabled insets touch"},
    {"checkBox", "picture mark checked"},
    {"text", "text fontSize textColor outline shadow align fit singleLine"},
    {"bitmapText", "font text spacing maxWidth"},
    {"atlasText", "picture cell first text"},
    {"editBox", "picture insets text fontSize textColor"},
    {"loadingBar", "picture insets percent"},
    {"slider", "picture fill knob percent"},
    {"panel", panelMembers},
    {"scroll", scrollMembers + "innerSize"},
    {"list", scrollMembers + "spacing"},
    {"pages", scrollMembers},
    {"clip", "picture inverted"},
    {"particles", "file"},
    {"scene", "file play"},
};

const std::map<std::string, std::string> choices = {
    {"align", "left center right"}, {"direction", "vertical horizontal"}, {"blend", "add"}};

// The added spaces make it match whole words only: "size" is not found in "innerSize", and the
// first and last words of a list need no special case.
bool isOneOf(const std::string& word, const std::string& list) {
    return (" " + list + " ").find(" " + word + " ") != list.npos;
}

void allowOnly(const Json& object, const std::string& allowed) {
    for (const auto& [name, value] : object.members())
        if (!isOneOf(name, allowed))
            throw Error("unknown member " + name);
}

// Each letter of the form is an item: n a number, c a colour, s a string.
void checkTuple(const Json& value, std::string_view form) {
    // The form gives the count as well: "cnn" wants exactly three items. The values read below are
    // dropped, as only the errors of a wrong type matter.
    if (value.items().size() != form.size())
        throw Error(value.dump() + " should have " + std::to_string(form.size()) + " items");
    for (size_t i = 0; i < form.size(); ++i) {
        const Json& item = value.items()[i];
        if (form[i] == 'n')
            item.number();
        else if (form[i] == 'c')
            parseColor(item.text());
        else
            item.text();
    }
}

// A curve needs a direction: "quadInOut" splits into "quad" and "InOut", while a bare "quad"
// leaves an empty rest that matches nothing. Only "linear" and "step" stand alone.
bool isEasing(const std::string& name) {
    for (const std::string& curve : words("sine quad cubic quart expo circle back elastic bounce"))
        if (name.starts_with(curve) && isOneOf(name.substr(curve.size()), "In Out InOut"))
            return true;
    return name == "linear" || name == "step";
}

} // namespace

void SceneChecker::check(Json& scene) {
    checkNode(scene, "");
    if (Json* timeline = scene.find("timeline"))
        checkTimeline(*timeline, scene);
}

// The path serves the reports, with "?" for a node without a name. The children are visited
// outside the attempt, so a fault in a node does not hide those below it.
void SceneChecker::checkNode(Json& node, const std::string& path) {
    bakery_.problems.attempt(place_ + ": node \"" + path + "\"", [&] {
        const std::string type = node.get("type", std::string("node")).text();
        if (!membersOfType.contains(type))
            throw Error("unknown type " + type);
        // An empty path stands for the root, which may have a timeline besides the members of its
        // type.
        allowOnly(node, nodeMembers + membersOfType.at(type) + (path.empty() ? " timeline" : ""));
        for (auto& [name, value] : node.members())
            if (name != "children" && name != "timeline")
                checkValue(name, value);
        // This comes after the values, since checkValue has by then turned a number such as the
        // key 7 into the text that is read here.
        checkReferences(node, type);
    });
    if (Json* children = node.find("children"))
        for (Json& child : children->items())
            checkNode(child, (path.empty() ? "" : path + "/") + child.get("name", std::string("?")).asText());
}

// Goes by the name of the member alone, so that checkKeys can use it for the values of a track as
// well. A name in none of the lists, such as "rotation" or "opacity", has to be a number. A new
// member of another kind therefore needs a place here besides its entry in the tables above.
void SceneChecker::checkValue(const std::string& member, Json& value) const {
    if (isOneOf(member, "type name key text first font file play")) {
        value = value.asText();
    } else if (isOneOf(member, "picture pressed disabled mark fill knob")) {
        if (!bakery_.hasPicture(value.text()))
            throw Error("no picture " + value.text());
    } else if (isOneOf(member, "visible flipX flipY touch checked singleLine clip bounce inverted")) {
        value.flag();
    } else if (isOneOf(member, "color textColor background gradientTo")) {
        // parseColor turns down what is no colour, and the length then turns down short forms:
        // "#fff" has 4 characters, "#ffffff" has 7.
        if (parseColor(value.text()); value.text().size() < 7)
            throw Error("write the colour " + value.text() + " in full");
    } else if (isOneOf(member, "pos size anchor fit cell innerSize") ||
               (member == "scale" && !value.is<double>())) {
        // A scale given as a single number passes by this branch and ends at the plain number
        // check below.
        checkTuple(value, "nn");
    } else if (isOneOf(member, "insets outline shadow")) {
        checkTuple(value, member == "insets" ? "nnnn" : member == "outline" ? "cn" : "cnn");
    } else if (choices.contains(member)) {
        if (!isOneOf(value.text(), choices.at(member)))
            throw Error(member + " is one of: " + choices.at(member));
    } else if (member == "layout") {
        allowOnly(value, "x y dx dy left right top bottom width height");
        for (const auto& [edge, length] : value.members())
            length.number();
    } else {
        value.number();
    }
}

void SceneChecker::checkReferences(const Json& node, const std::string& type) const {
    // A missing member reads as an empty text, so a bitmapText without a font or particles without
    // a file end in the errors below.
    const auto text = [&](const char* member) { return node.get(member, std::string()).text(); };
    if (type == "text" && node.find("key") && !bakery_.strings.has(text("key")))
        throw Error("no text key " + text("key"));
    if (type == "text" && node.find("key") && text("name").empty())
        throw Error("the text " + text("key") + " needs a name: screens localise only named nodes");
    if (type == "bitmapText" && !(text("font").ends_with(".fnt") && bakery_.package.has(text("font"))))
        throw Error("no font " + text("font"));
    if (type == "particles" && !bakery_.package.has(text("file")))
        throw Error("no particle file " + text("file"));
    if (type == "scene") {
        // nestedScene throws for an unknown file even when nothing is to be played. A nested scene
        // without a timeline counts as one with no animations, so any "play" then fails.
        const Json animations =
            nestedScene(node).get("timeline", Json::Object()).get("animations", Json::Object());
        if (!text("play").empty() && !animations.find(text("play")))
            throw Error(text("file") + " has no animation " + text("play"));
    }
}

void SceneChecker::checkTimeline(Json& timeline, const Json& scene) {
    allowOnly(timeline, "fps frames animations events tracks");
    // completeTimeline in Scenes.cpp has filled in the frames before a scene gets here.
    const double frames = timeline.member("frames").number();
    if (const Json* animations = timeline.find("animations")) {
        for (const auto& [name, range] : animations->members()) {
            checkTuple(range, "nn");
            // Both ends belong to the range: with 60 frames, [0, 60] and [5, 5] pass, while [30,
            // 61] and [20, 10] do not.
            if (range.items()[0].number() > range.items()[1].number() || range.items()[1].number() > frames)
                throw Error("the animation " + name + " is no range of the timeline");
        }
    }
    if (const Json* events = timeline.find("events"))
        for (const Json& event : events->items())
            checkTuple(event, "ns");
    if (Json* tracks = timeline.find("tracks")) {
        for (auto& track : tracks->members()) {
            bakery_.problems.attempt(place_ + ": track \"" + track.first + "\"", [&] {
                // The empty path is the track of the root itself, which hasNode could not find, as
                // it looks only among children.
                if (!track.first.empty() && !hasNode(scene, track.first))
                    throw Error("no such node");
                allowOnly(track.second, "pos x y scale rotation opacity color visible picture z");
                for (auto& [property, keys] : track.second.members())
                    checkKeys(property, keys);
            });
        }
    }
}

void SceneChecker::checkKeys(const std::string& property, Json& keys) const {
    double previous = 0;
    for (Json& key : keys.items()) {
        Json::Array& parts = key.items();
        if (parts.size() != 2 && parts.size() != 3)
            throw Error(key.dump() + " should be [frame, value] or [frame, value, easing]");
        // The exchange hands back the frame of the key before and stores this one for the next
        // turn. Frames 0, 10, 10 pass, and 0, 10, 5 throws at the 5. Since the first key is
        // compared with 0, a negative frame fails too.
        if (parts[0].number() < std::exchange(previous, parts[0].number()))
            throw Error("the keys of " + property + " are out of order");
        checkValue(property, parts[1]);
        if (parts.size() == 3 && !isEasing(parts[2].text()))
            throw Error("no easing " + parts[2].text());
    }
}

// The map holds only scenes whose timelines could be completed, so a scene that failed there is
// unknown here as well. The reference points into the sources of bakeScenes.
const Json& SceneChecker::nestedScene(const Json& node) const {
    const std::string file = node.get("file", std::string()).text();
    if (!scenes_.contains(file))
        throw Error("no scene " + file);
    return *scenes_.at(file);
}

// Follows the path one name at a time: for "menu/play" it looks for a child "menu" and then for
// "play" under it. Where siblings share a name, each is tried until one leads to the end.
bool SceneChecker::hasNode(const Json& parent, std::string_view path) const {
    const size_t slash = path.find('/');
    const auto leadsThere = [&](const Json& child) {
        // asText is needed because a nested scene may not have been checked yet and can still have
        // numbers as names. The test for npos ends the descent at the last name; without it, slash
        // + 1 would wrap to 0 and the whole path would be sought again.
        return child.get("name", std::string()).asText() == path.substr(0, slash) &&
               (slash == path.npos || hasNode(child, path.substr(slash + 1)));
    };
    const auto amongChildrenOf = [&](const Json& node) {
        return node.find("children") && std::ranges::any_of(node.find("children")->items(), leadsThere);
    };
    // The children of a nested scene count as children of the node that shows it, without a step
    // for the nested root: a child "knob" in the scene of the node "door" is "door/knob".
    return amongChildrenOf(parent) ||
           (parent.get("type", std::string()).asText() == "scene" && amongChildrenOf(nestedScene(parent)));
}

} // namespace bake
