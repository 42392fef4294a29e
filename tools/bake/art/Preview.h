// A contact sheet, for looking at pictures without the game.
#pragma once

#include <string>

namespace bake {

struct Bakery;

// Shows the pictures whose name, sheet or source contains one of the comma-separated patterns, in which *
// and ? are wildcards. Lettered ones are shown in the comma-separated languages, or in "all".
void writePreview(Bakery& bakery, const std::string& patterns, const std::string& languages,
                  const std::string& path);

} // namespace bake
