/*
 * Reads the art sources into one catalogue. Files under shared/ fill a common library first, then
 * the others are read in parallel, each into a catalogue of its own. These are merged one by one
 * in listing order, so the result does not depend on which thread finishes first.
 */
#include "art/Catalogue.h"

#include "Bakery.h"
#include "art/ArtReader.h"
#include "support/Files.h"
#include "support/Parallel.h"

#include <algorithm>

namespace bake {

namespace {

struct SourceFile {
    std::string path;
    Catalogue content;
};

void merge(SourceFile& file, Catalogue& whole, Problems& problems) {
    std::ranges::move(file.content.images, std::back_inserter(whole.images));
    for (auto& [path, part] : file.content.sheets) {
        Sheet& sheet = whole.sheets[path];
        sheet.indexed = sheet.indexed && part.indexed;
        for (Picture& picture : part.pictures) {
            const auto twin = std::ranges::find(sheet.pictures, picture.name, &Picture::name);
            if (twin == sheet.pictures.end())
                sheet.pictures.push_back(std::move(picture));
            else
                problems.add(file.path, picture.name + " is also in " + twin->source);
        }
    }
    // std::map::merge leaves behind the entries whose key is already taken, so the fonts still in
    // the file are exactly the duplicates.
    whole.fonts.merge(file.content.fonts);
    for (const auto& [path, font] : file.content.fonts)
        problems.add(file.path, path + " is made twice");
}

} // namespace

Catalogue Catalogue::read(Bakery& bakery) {
    Catalogue whole;
    Library shared{.variables = Scope(bakery.strings)};
    std::vector<SourceFile> files;
    for (const std::string& name : listFiles(bakery.source + "/art", ".svg")) {
        const std::string path = "art/" + name;
        // Shared files are read at once and the others only queued, so a file listed before
        // shared/ still sees the shared definitions.
        if (name.starts_with("shared/"))
            bakery.problems.attempt(path, [&] { ArtReader(bakery.source, shared, nullptr).read(path); });
        else
            files.push_back({path});
    }
    forEachInParallel(files, [&](SourceFile& file) {
        // A copy for each file keeps its definitions and variables from reaching the others.
        Library library = shared;
        bakery.problems.attempt(file.path,
                                [&] { ArtReader(bakery.source, library, &file.content).read(file.path); });
    });
    for (SourceFile& file : files)
        merge(file, whole, bakery.problems);
    return whole;
}

} // namespace bake
