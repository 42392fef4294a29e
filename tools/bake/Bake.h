// One whole bake, from the sources to the packaged files.
#pragma once

namespace bake {

struct Bakery;

// What goes wrong is left in the bakery's problems. When strict, an entry of db/AssetsList without a file
// is one of them; otherwise it is only mentioned.
void bakeAll(Bakery& bakery, bool strict);

} // namespace bake
