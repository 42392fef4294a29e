#include "engine/render/Codecs.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <png.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS engine::Bitmap::kMaxSide
// Of a JPEG that leaves out its tables or its pixels, the decoder would use whatever the memory held.
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC std::realloc
#define STBI_FREE std::free
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::codecs {

namespace {

constexpr int kRgba = 4;

// After the marker and the length come the tables: each an id, sixteen counts, and that many codes.
bool hasOverlongTable(ByteView segment) {
    constexpr std::size_t kTableHead = 17;
    constexpr std::size_t kMostCodes = 256;
    const std::size_t end = std::min<std::size_t>(2 + (segment[2] << 8 | segment[3]), segment.size());
    for (std::size_t at = 4; at < end;) {
        const ByteView head = segment.subspan(at, std::min(kTableHead, segment.size() - at));
        const std::size_t codes = std::accumulate(head.begin() + 1, head.end(), std::size_t{0});
        if (codes > kMostCodes)
            return true;
        at += kTableHead + codes;
    }
    return false;
}

// stb_image 2.27 copies a JPEG's Huffman tables into fixed arrays without counting them. Their marker is
// looked for everywhere, since the decoder steps over junk in ways of its own.
bool wouldOverrunDecoder(ByteView file) {
    constexpr std::uint8_t kMarker = 0xff;
    constexpr std::uint8_t kHuffmanTables = 0xc4;
    if (file[0] != kMarker)
        return false;
    for (std::size_t at = 0; at + 4 < file.size(); ++at)
        if (file[at] == kMarker && file[at + 1] == kHuffmanTables && hasOverlongTable(file.subspan(at)))
            return true;
    return false;
}

} // namespace

// The sheets are PNG, and a screen waits for them. libpng decodes straight into our buffer, in half the time
// and memory that stb_image takes.
std::optional<Bitmap> decodePng(ByteView file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_image*)> reading(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()) ||
        image.width > Bitmap::kMaxSide || image.height > Bitmap::kMaxSide)
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap{.width = static_cast<int>(image.width),
                  .height = static_cast<int>(image.height),
                  .pixels = Bytes(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> decodeJpeg(ByteView file) {
    if (file.empty() || file.size() > INT_MAX || wouldOverrunDecoder(file))
        return std::nullopt;
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &bitmap.width, &bitmap.height,
                              nullptr, kRgba),
        stbi_image_free);
    if (!pixels)
        return std::nullopt;
    bitmap.pixels.assign(pixels.get(), pixels.get() + bitmap.width * bitmap.height * kRgba);
    return bitmap;
}

Bytes encodePng(const Bitmap& bitmap) {
    Bytes file;
    const auto append = [](void* target, void* data, int size) {
        auto& bytes = *static_cast<Bytes*>(target);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    };
    const int channels = bitmap.format == PixelFormat::Rgba ? kRgba : 1;
    stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, channels, bitmap.pixels.data(), 0);
    return file;
}

void premultiply(Bytes& pixels) {
    for (auto *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kRgba) {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

bool isOpaque(const Bytes& pixels) {
    for (const auto *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kRgba)
        if (pixel[3] != 255)
            return false;
    return true;
}

void wordsToRgba(Bytes& pixels) {
    for (auto *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kRgba) {
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        pixel[0] = static_cast<std::uint8_t>(word >> 16);
        pixel[1] = static_cast<std::uint8_t>(word >> 8);
        pixel[2] = static_cast<std::uint8_t>(word);
        pixel[3] = static_cast<std::uint8_t>(word >> 24);
    }
}

} // namespace engine::codecs
