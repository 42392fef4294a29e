// Makes db/jigsaw.data. Three drawn levels for the tutorials are followed by ever larger ones, of which every
// fourth is cut from a mask. The same seed and masks give the same file.
#pragma once

#include "engine/core/Bytes.h"

#include <string>

namespace jigsaw {

inline constexpr int kLevelCount = 200;

// Reads the baked masks. Throws std::runtime_error, with the level, when one cannot be made.
engine::Bytes generateLevels(const std::string& assetsFolder, std::uint32_t seed);

} // namespace jigsaw
