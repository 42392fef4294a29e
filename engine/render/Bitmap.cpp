/*
 * Recognises, checks and measures picture files and leaves the pixel work to the codecs. Whatever
 * lacks the PNG signature is tried as JPEG, while a PNG must first pass a walk over its chunks
 * that verifies checksums without unpacking pixels.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Log.h"
#include "engine/render/Codecs.h"
#include "engine/storage/Files.h"

#include <zlib.h>

namespace engine {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// A chunk is its length, its type, its data and a checksum of the last two.
constexpr std::size_t kChunkOverhead = 12;
constexpr std::size_t kHeaderLength = 13;

std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reads the most significant byte first: 0, 0, 1, 2 gives 258. The caller must make sure that four
// bytes are there. The first byte is widened to unsigned, as shifting it by 24 could reach the
// sign bit of an int.
std::uint32_t wordAt(ByteView bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

// The 64-bit parameter holds both an int side and any unsigned 32-bit word from a file unchanged.
bool isFairSide(std::int64_t side) {
    return side > 0 && side <= Bitmap::kMaxSide;
}

bool isPng(ByteView file) {
    return asText(file).starts_with(kPngSignature);
}

} // namespace

std::optional<Bitmap> Bitmap::decode(ByteView file) {
    if (!isPng(file))
        return codecs::decodeJpeg(file);
    // The decoder would make a picture of a file whose end is damaged.
    return measurePng(file) ? codecs::decodePng(file) : std::nullopt;
}

std::optional<Bitmap> Bitmap::load(std::string_view path) {
    auto bitmap = decode(files().readBytes(path));
    if (!bitmap)
        reportMissing(path);
    return bitmap;
}

std::optional<Size> Bitmap::measurePng(ByteView file) {
    if (!isPng(file))
        return std::nullopt;
    std::optional<Size> size;
    bool hasPixels = false;
    for (auto rest = file.subspan(kPngSignature.size()); rest.size() >= kChunkOverhead;) {
        const std::size_t length = wordAt(rest, 0);
        // The loop condition keeps the subtraction from wrapping, and a huge length cannot
        // overflow a sum this way. For a header of 13 bytes the checksum covers 17 bytes from
        // offset 4 and lies at 21; the next chunk starts at 25.
        if (length > rest.size() - kChunkOverhead ||
            crc32_z(0, &rest[4], length + 4) != wordAt(rest, length + 8))
            break;
        const auto type = asText(rest.subspan(4, 4));
        // The one way to succeed: a file cut off before this chunk falls out of the loop and gives
        // nothing, as does one without pixel data or a fair size.
        if (type == "IEND")
            return hasPixels ? size : std::nullopt;
        if (type == "IHDR" && length == kHeaderLength && isFairSide(wordAt(rest, 8)) &&
            isFairSide(wordAt(rest, 12)))
            size = Size(wordAt(rest, 8), wordAt(rest, 12));
        hasPixels |= type == "IDAT";
        rest = rest.subspan(length + kChunkOverhead);
    }
    return std::nullopt;
}

bool Bitmap::isValid() const {
    const int channels = format == PixelFormat::Rgba ? 4 : 1;
    // The sides are tested first, which bounds the product at 4096 * 4096 * 4 = 67108864, well
    // within an int.
    return isFairSide(width) && isFairSide(height) &&
           pixels.size() == static_cast<std::size_t>(width * height * channels);
}

Bytes Bitmap::encodePng() const {
    return isValid() ? codecs::encodePng(*this) : Bytes();
}

} // namespace engine
