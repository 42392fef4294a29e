#include "engine/render/Codecs.h"

#include <climits>
#include <cstring>
#include <memory>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS engine::Bitmap::kMaxSide
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::codecs {

namespace {
constexpr int kRgba = 4;
}

std::optional<Bitmap> decode(ByteView file) {
    if (file.empty() || file.size() > INT_MAX)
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
