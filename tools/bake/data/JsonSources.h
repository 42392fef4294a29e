// Reads a folder of JSON sources and expands their variables, loops, conditions and templates.
#pragma once

#include "data/Json.h"

namespace bake {

struct Bakery;

// The description of one packaged file.
struct JsonSource {
    std::string path;
    // Where its problems are reported.
    std::string place;
    Json content;
};

// A source describes the file of its own path with this extension, or else those under its member "files".
// The sources in the folder's shared/ hold templates for all the others.
std::vector<JsonSource> readJsonSources(Bakery& bakery, const std::string& folder,
                                        const std::string& extension);

} // namespace bake
