// Pixels in memory, row by row from the top.
#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

enum class PixelFormat { Rgba, Alpha };

struct Bitmap {
    // Larger pictures are refused.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    // Decoded pictures have straight alpha; a texture multiplies it in unless this says that it is.
    bool premultiplied = false;
    Bytes pixels;

    // PNG or JPEG, always as Rgba. Safe on any thread.
    static std::optional<Bitmap> decode(ByteView file);
    // Through the search path; reports a file that is missing or malformed.
    static std::optional<Bitmap> load(std::string_view path);
    // The size of a PNG file whose checksums are in order, at a fraction of the cost of decoding it.
    static std::optional<Size> measurePng(ByteView file);

    // Whether the size is within bounds and there are pixels for all of it.
    bool isValid() const;
    Bytes encodePng() const;
};

} // namespace engine
