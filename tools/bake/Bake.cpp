/*
 * Runs the stages of a bake over one shared Bakery, unless a stamp of the program and its sources
 * shows that the package is current. The order matters: art fills in the frame names before
 * particles and scenes, and the assets list is checked last, against the finished package. Stages
 * collect problems, and a single one at the end abandons the package instead of committing it with
 * the stamp.
 */
#include "Bake.h"

#include "Bakery.h"
#include "art/Art.h"
#include "data/Particles.h"
#include "data/Scenes.h"
#include "sound/Sounds.h"
#include "support/Files.h"
#include "support/Text.h"

#include <cstdio>

namespace bake {

namespace {

constexpr const char* assetsList = "db/AssetsList";

// The program's own file is part of the stamp, so a rebuilt baker bakes anew. So is strictness, or
// a strict run could be skipped after a lenient one.
std::string stampOf(const std::string& source, bool strict) {
    std::string stamps = fileStamp("/proc/self/exe") + (strict ? "strict" : "");
    for (const std::string& path : listFiles(source))
        stamps += path + fileStamp(source + "/" + path);
    return digest(stamps);
}

void copyFolder(Bakery& bakery, const std::string& folder, const std::string& destination) {
    // Each file is its own attempt, so one that cannot be read does not keep the rest from being
    // copied.
    for (const std::string& name : listFiles(bakery.source + "/" + folder)) {
        const std::string path = folder + name;
        bakery.problems.attempt(
            path, [&] { bakery.package.add(destination + name, readFile(bakery.source + "/" + path)); });
    }
}

void checkAssetsList(Bakery& bakery, bool strict) {
    if (!bakery.package.has(assetsList))
        return;
    std::set<std::string> absent;
    // The path is the last field: "1", a tab and "img/x.png" give img/x.png. The set names a
    // repeated path once.
    for (const std::string& line : split(readFile(bakery.source + "/" + assetsList), "\n"))
        if (const std::string path = split(line, "\t").back(); !bakery.package.has(path))
            absent.insert(path);
    if (absent.empty())
        return;
    std::string summary = std::to_string(absent.size()) + " entries have no file:";
    for (const std::string& path : absent)
        summary += " " + path;
    if (strict)
        bakery.problems.add(assetsList, summary);
    else
        std::printf("%s: %s\n", assetsList, summary.c_str());
}

} // namespace

void bakeAll(Bakery& bakery, bool strict) {
    const std::string stamp = stampOf(bakery.source, strict);
    if (bakery.package.isCurrent(stamp))
        return;

    bakery.strings.load(bakery.source, bakery.problems);
    bakery.strings.write(bakery.package);
    for (const char* folder : {"db/", "config/", "shader/"})
        copyFolder(bakery, folder, folder);
    copyFolder(bakery, "levels/", "");
    bakeArt(bakery);
    bakeParticles(bakery);
    bakeScenes(bakery);
    bakeSounds(bakery);
    checkAssetsList(bakery, strict);

    if (bakery.problems.any())
        bakery.package.abandon();
    else
        bakery.package.commit(stamp);
}

} // namespace bake
