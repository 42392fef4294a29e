/*
 * Turns the catalogue of pictures into packaged textures, sheets, fonts and single images. Missing
 * pictures are first rendered in parallel into the cache; then one job for each sheet, font and
 * image, also in parallel, builds its files from there. Failures are recorded as problems under
 * the job's name, so the other jobs go on. The index comes last and also leaves the frame names in
 * the bakery for the stages that follow.
 */
#include "art/Art.h"

#include "Bakery.h"
#include "art/Catalogue.h"
#include "art/Packer.h"
#include "art/Renderer.h"
#include "support/Files.h"
#include "support/Parallel.h"
#include "support/PropertyList.h"

#include <glib.h>

#include <optional>

namespace bake {

namespace {

using Describe = std::function<std::string(const Packing&)>;

// The largest go first, so that no core is left with one at the end.
void renderMissing(const Catalogue& catalogue, Bakery& bakery) {
    std::set<std::string> seen;
    std::vector<const Picture*> missing;
    catalogue.forEachPicture([&](const Picture& picture, const std::string&) {
        // Pictures with equal keys are rendered once, so no two threads work on the same entry.
        if (seen.insert(picture.key).second && !bakery.cache.has(picture.key))
            missing.push_back(&picture);
    });
    std::ranges::sort(missing, std::greater(), [](const Picture* p) { return p->width * p->height; });
    forEachInParallel(missing, [&](const Picture* picture) {
        bakery.problems.attempt(picture->source + ": " + picture->name,
                                [&] { renderPng(*picture, bakery.cache); });
    });
}

void addImage(const Picture& image, Bakery& bakery) {
    if (!image.name.ends_with(".png") && !image.name.ends_with(".jpg"))
        throw Error("an image file is .png or .jpg");
    bakery.package.add(image.name, image.key, [&] {
        const std::string png = renderPng(image, bakery.cache);
        // A .jpg is encoded from the rendered PNG, so both kinds share one way of drawing.
        return image.name.ends_with(".png") ? png : Bitmap::decode(png).toJpeg();
    });
}

// Adds a texture, and the file at the path that describes it with the help of the settings.
void addPacked(const std::string& path, const std::vector<Picture>& pictures, const std::string& settings,
               const Describe& describe, Bakery& bakery) {
    // Names and keys in their order decide the packing, so they make up the key of what is built
    // from it.
    std::string contents = "packed";
    for (const Picture& picture : pictures) {
        // The failure itself was already recorded by renderMissing; this stops the sheet without
        // rendering the picture a second time.
        if (!bakery.cache.has(picture.key))
            throw Error("not made, since a picture failed");
        contents += picture.name + picture.key;
    }
    // Filled by whichever of the two files is made first and used again by the other, so that the
    // places and the texture agree. When the cache has both, nothing is decoded or packed.
    std::optional<Packing> packing;
    const auto add = [&](const std::string& file, const std::string& key, const Describe& encode) {
        const auto make = [&] {
            if (!packing) {
                std::vector<Bitmap> bitmaps;
                for (const Picture& picture : pictures)
                    bitmaps.push_back(Bitmap::decode(renderPng(picture, bakery.cache)));
                packing = pack(bitmaps);
            }
            return encode(*packing);
        };
        bakery.package.add(file, key, [&] { return bakery.cache.fetch(key, make); });
    };
    // The description contains the file name and depends on the settings, so both are in its key.
    // The texture depends on neither: a new font spacing remakes the description and reuses the
    // texture.
    add(path, Cache::keyOf(contents + path + settings), describe);
    add(withExtension(path, ".png"), Cache::keyOf(contents),
        [](const Packing& p) { return p.texture.toPng(); });
}

std::string describeSheet(const std::string& path, const Sheet& sheet, const Packing& packing) {
    PropertyList frames;
    for (size_t i = 0; i < sheet.pictures.size(); ++i) {
        // The places are in the order of the pictures given to pack, so one index serves both.
        const auto [x, y, width, height] = packing.places[i];
        frames.addString(sheet.pictures[i].name,
                         toText(x) + " " + toText(y) + " " + toText(width) + " " + toText(height));
    }
    PropertyList list;
    list.addString("texture", withExtension(fileName(path), ".png"));
    list.addDictionary("frames", frames);
    return list.document();
}

// The glyph is centred in its advance: a width of 1 in an advance of 5 gets an xoffset of 2. The
// spacing is part of the advance, so it is split between both sides.
std::string characterLine(const std::string& character, const Packing::Place& place, int advance) {
    return "char id=" + toText(g_utf8_get_char(character.c_str())) + " x=" + toText(place.x) +
           " y=" + toText(place.y) + " width=" + toText(place.width) + " height=" + toText(place.height) +
           " xoffset=" + toText((advance - place.width) / 2) + " yoffset=0 xadvance=" + toText(advance) +
           " page=0 chnl=15\n";
}

std::string describeFont(const std::string& path, const Font& font, const Packing& packing) {
    // All digits advance alike, so that a counting number does not tremble.
    const auto isDigit = [&](size_t i) { return g_ascii_isdigit(font.glyphs[i].name[0]); };
    int digitWidths = 0, digits = 0;
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        digitWidths += isDigit(i) ? packing.places[i].width : 0;
        digits += isDigit(i);
    }
    // The count has one more than the glyphs, for the space: it has an empty place in the texture
    // and advances a quarter of the height.
    std::string text = "info face=\"" + withExtension(fileName(path), "") + "\" size=" + toText(font.height) +
                       "\ncommon lineHeight=" + toText(font.height) + " base=" + toText(font.height * 3 / 4) +
                       " scaleW=" + toText(packing.texture.width()) +
                       " scaleH=" + toText(packing.texture.height()) + " pages=1\npage id=0 file=\"" +
                       withExtension(fileName(path), ".png") +
                       "\"\nchars count=" + std::to_string(font.glyphs.size() + 1) + "\n" +
                       characterLine(" ", {}, font.height / 4);
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        // Digits advance by their average width, rounded down, plus 1: widths of 4 and 7 give 11 /
        // 2 + 1 = 6. The division is reached only for a digit, so `digits` is at least 1 here.
        const int width = isDigit(i) ? digitWidths / digits + 1 : packing.places[i].width;
        text += characterLine(font.glyphs[i].name, packing.places[i], width + font.spacing);
    }
    return text;
}

void addIndex(const Catalogue& catalogue, Bakery& bakery) {
    std::map<std::string, std::string> sheetOfFrame;
    for (const auto& [path, sheet] : catalogue.sheets) {
        for (const Picture& picture : sheet.pictures) {
            // Frames of sheets that are not indexed are noted too, so that hasPicture knows them.
            bakery.frames.insert(picture.name);
            // emplace keeps the first sheet when a frame turns up again, and that is the sheet the
            // problem names.
            if (sheet.indexed && !sheetOfFrame.emplace(picture.name, path).second)
                bakery.problems.add(picture.source,
                                    picture.name + " is also in " + sheetOfFrame[picture.name]);
        }
    }
    std::string index;
    // The map is sorted by frame, so the same frames give the same text whatever order they were
    // found in.
    for (const auto& [frame, path] : sheetOfFrame)
        index += frame + "\t" + path + "\n";
    bakery.package.add("textures/index.txt", index);
}

} // namespace

void bakeArt(Bakery& bakery) {
    const Catalogue catalogue = Catalogue::read(bakery);
    // This has to finish before the jobs start, since addPacked takes a picture that is not in the
    // cache for a failed one.
    renderMissing(catalogue, bakery);

    std::vector<std::pair<std::string, std::function<void()>>> jobs;
    // The jobs refer to the catalogue's entries instead of copying them, so it must stay alive and
    // unchanged until they have run.
    for (const auto& entry : catalogue.sheets) {
        jobs.emplace_back(entry.first, [&] {
            addPacked(
                entry.first, entry.second.pictures, "",
                [&](const Packing& p) { return describeSheet(entry.first, entry.second, p); }, bakery);
        });
    }
    for (const auto& entry : catalogue.fonts) {
        jobs.emplace_back(entry.first, [&] {
            addPacked(
                entry.first, entry.second.glyphs, toText(entry.second.spacing),
                [&](const Packing& p) { return describeFont(entry.first, entry.second, p); }, bakery);
        });
    }
    for (const Picture& image : catalogue.images)
        jobs.emplace_back(image.source + ": " + image.name, [&] { addImage(image, bakery); });
    forEachInParallel(jobs, [&](const auto& job) { bakery.problems.attempt(job.first, job.second); });
    addIndex(catalogue, bakery);
}

} // namespace bake
