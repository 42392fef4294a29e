// The loops that touch every pixel of a picture. They stand apart so that every build optimises them.
#pragma once

#include "engine/render/Bitmap.h"

namespace engine::codecs {

// To four bytes a pixel, with straight alpha.
std::optional<Bitmap> decodePng(ByteView file);
std::optional<Bitmap> decodeJpeg(ByteView file);
Bytes encodePng(const Bitmap& bitmap);

// These take Rgba pixels.
void premultiply(Bytes& pixels);
bool isOpaque(const Bytes& pixels);
// From the native 0xAARRGGBB words that a painting library leaves.
void wordsToRgba(Bytes& pixels);

} // namespace engine::codecs
