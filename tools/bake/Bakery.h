// What every stage of one bake works with.
#pragma once

#include "data/StringTables.h"
#include "support/Cache.h"
#include "support/Package.h"
#include "support/Problems.h"

#include <set>
#include <string>

namespace bake {

struct Bakery {
    std::string source;
    Cache cache;
    Package package;
    Problems problems;
    StringTables strings;
    // The names of the frames of all sheets.
    std::set<std::string> frames;

    bool hasPicture(const std::string& name) const { return frames.contains(name) || package.has(name); }
};

} // namespace bake
