/*
 * Draws an SVG tree with librsvg and converts the result to straight RGBA. Outlines are shaped
 * first, because librsvg knows only plain SVG. renderPng wraps this in the cache and crops where
 * the picture asks for it, before the PNG is stored.
 */
#include "art/Renderer.h"

#include "art/Catalogue.h"
#include "art/Outline.h"
#include "support/Cache.h"
#include "support/Problems.h"

#include <librsvg/rsvg.h>

#include <algorithm>

namespace bake {

namespace {

// Cairo's pixels are premultiplied words with the alpha on top.
Bitmap::Pixel straighten(uint32_t word) {
    const uint32_t alpha = word >> 24;
    if (alpha == 0)
        return {};
    // Divides by alpha with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
    // The limit catches a channel that is larger than its alpha.
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

void draw(const std::string& xml, std::vector<uint32_t>& pixels, int width, int height) {
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error);
    if (handle) {
        // Cairo draws straight into the vector, which must hold width * height words, zeroed so
        // that the ground is transparent. Destroying the surface finishes the drawing before the
        // pixels are read.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Covers both failed parsing and failed rendering, and comes after the handles are released.
    if (error)
        throw Error(error->message);
}

} // namespace

Bitmap render(Element svg, int width, int height) {
    shapeOutlines(svg);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    draw(svg.toXml(), pixels, width, height);
    Bitmap bitmap(width, height);
    // Writes on from the first pixel, which relies on the rows lying one after another without
    // padding.
    std::ranges::transform(pixels, &bitmap.at(0, 0), straighten);
    return bitmap;
}

std::string renderPng(const Picture& picture, const Cache& cache) {
    return cache.fetch(picture.key, [&] {
        const Bitmap bitmap = render(picture.svg, picture.width, picture.height);
        return picture.cropped ? bitmap.cropped().toPng() : bitmap.toPng();
    });
}

} // namespace bake
