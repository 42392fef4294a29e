/*
 * Turns each particle source into a property list. The source is laid over a full set of defaults,
 * members left out are derived from those given, and each member is then written under the type of
 * its default. The defaults thus serve as the schema too: they decide which names are known and
 * how each is written. Every source has its own attempt, so an error in one is reported at its
 * place and the rest are still baked.
 */
#include "data/Particles.h"

#include "Bakery.h"
#include "data/JsonSources.h"
#include "support/Functions.h"
#include "support/PropertyList.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// Every member that a source may have, with its default. A pair is a value and its variance.
const Json defaults = Json::parse(R"({
    "picture": "", "additive": false, "attached": false, "maxParticles": 0, "burst": 0, "duration": -1, "rate": 0,
    "life": [1, 0], "angle": [90, 0], "speed": [0, 0], "startSize": [32, 0], "endSize": [32, 0],
    "startRotation": [0, 0], "spin": [0, 0], "spreadX": 0, "spreadY": 0, "gravityX": 0, "gravityY": 0, "drag": 0,
    "radialAccel": 0, "tangentialAccel": 0, "startColor": "#ffffff", "endColor": "#ffffff00",
    "colorVariance": 0, "fadeIn": 0})");

Json withDefaults(const Json& source) {
    Json emitter = defaults;
    for (const auto& [name, value] : source.members()) {
        Json* member = emitter.find(name);
        // The name must already be among the defaults. A lone number for a pair gets no variance:
        // "life": 2 becomes [2, 0].
        if (!member)
            throw Error("unknown member " + name);
        *member = member->is<Json::Array>() && value.is<double>() ? Json::Array{value, 0.0} : value;
    }
    const auto number = [&](const char* name) { return emitter.member(name).number(); };
    if (number("rate") <= 0 && number("burst") <= 0)
        throw Error("an emitter needs a rate or a burst");
    // These tests ask the source, because the emitter holds every member by now. A burst without a
    // rate thus gets the duration 0 in place of the default -1.
    if (!source.find("duration") && number("rate") <= 0)
        emitter.member("duration") = 0.0;
    if (!source.find("endSize"))
        emitter.member("endSize") = Json(emitter.member("startSize"));
    if (!source.find("endColor"))
        emitter.member("endColor") =
            colorText(parseColor(emitter.member("startColor").text())).substr(0, 7) + "00";
    // Room for the burst and for all that the rate emits during the longest life: burst 10, rate
    // 20 and life [1, 0.5] give 10 + 20 * 1.5 = 40.
    if (!source.find("maxParticles")) {
        double longestLife = 0;
        for (const Json& part : emitter.member("life").items())
            longestLife += part.number();
        emitter.member("maxParticles") = std::ceil(number("burst") + number("rate") * longestLife);
    }
    return emitter;
}

void addMember(PropertyList& list, const std::string& name, const Json& value) {
    // The find succeeds for every name that comes out of withDefaults. The default, not the value,
    // picks the branch, so a value of another type is not written under a type of its own.
    const Json& kind = *defaults.find(name);
    if (kind.is<bool>()) {
        list.addBool(name, value.flag());
    } else if (kind.is<std::string>()) {
        list.addString(name, name == "picture" ? value.text() : colorText(parseColor(value.text())));
    } else if (kind.is<Json::Array>()) {
        if (value.items().size() != 2)
            throw Error(name + " should be a number or [number, variance]");
        list.addReal(name, value.items()[0].number());
        list.addReal(name + "Variance", value.items()[1].number());
    } else if (name == "maxParticles" || name == "burst") {
        list.addInteger(name, static_cast<int>(value.number()));
    } else {
        list.addReal(name, value.number());
    }
}

} // namespace

void bakeParticles(Bakery& bakery) {
    for (const JsonSource& source : readJsonSources(bakery, "particles", ".plist")) {
        bakery.problems.attempt(source.place, [&] {
            const Json emitter = withDefaults(source.content);
            if (const std::string& picture = emitter.find("picture")->text(); !bakery.hasPicture(picture))
                throw Error("no picture \"" + picture + "\"");
            PropertyList list;
            for (const auto& [name, value] : emitter.members())
                addMember(list, name, value);
            bakery.package.add(source.path, list.document());
        });
    }
}

} // namespace bake
