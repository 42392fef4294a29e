// Draws SVG into pixels.
#pragma once

#include "art/Bitmap.h"

namespace bake {

class Cache;
struct Element;
struct Picture;

Bitmap render(Element svg, int width, int height);
// The picture as a PNG file, drawn only when the cache lacks it.
std::string renderPng(const Picture& picture, const Cache& cache);

} // namespace bake
