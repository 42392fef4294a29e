/*
 * Turns the alpha of a mask image into two channels, the shape and its outline, and cuts and
 * decorates the pictures with them. Loading the mask has to come first, because the texture
 * getters use up the pictures it loads. Outline and shadow are made the same way: a brush is laid
 * on a padded canvas at each outline pixel, and flattening crops the canvas to the mask and keeps
 * one side of the shape. The colour functions then apply such a channel to RGBA pixels, visiting
 * just the bytes that are not 0.
 */
#include "jigsaw/JigsawTexture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace engine;

namespace {

constexpr char kFrontPicture[] = "img/jigsaw_front.png";
constexpr char kBackPicture[] = "img/jigsaw_back.png";

constexpr int kOutlineRadius = 2;
constexpr int kFrameRadius = 12;
constexpr Color kFrameColor{218, 167, 109, 255};
constexpr int kRimRadius = 6;
constexpr Color kRimColor{71, 16, 16, 255};
constexpr int kShadowRadius = 25;
// What a long, straight, fully set outline one pixel thick adds up to on the line itself. It does
// not depend on the radius: with 25 the slope is 38.4 / 625, and the distances 25 - |dx| along the
// line sum to 625.
constexpr float kShadowStrength = 38.4f;

float distance(int dx, int dy) {
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

// Calls `visit(index)` for the bytes that are not 0. Channels are mostly empty, so it skips a word at a time.
void forEachSet(const Bytes& channel, auto visit) {
    const std::uint8_t* bytes = channel.data();
    const std::size_t size = channel.size();
    for (std::size_t start = 0; start < size; start += sizeof(std::uint64_t)) {
        // Starts as 1, so that a tail shorter than a word is still searched byte by byte. With 10
        // bytes, the second round starts at 8, reads no word and looks at bytes 8 and 9.
        std::uint64_t word = 1;
        if (start + sizeof word <= size)
            std::memcpy(&word, bytes + start, sizeof word);
        for (std::size_t i = start; word != 0 && i < std::min(start + sizeof word, size); ++i)
            if (bytes[i] != 0)
                visit(static_cast<int>(i));
    }
}

// The mask's pixels with a margin on every side, so that a brush needs no clipping at the edges.
template <class T>
class Canvas {
public:
    Canvas(int width, int height, int margin)
        : width_(width), height_(height), margin_(margin), stride_(width + 2 * margin),
          values_(static_cast<std::size_t>(stride_) * (height + 2 * margin)) {}

    int stride() const { return stride_; }
    // Takes an index into the unpadded mask. With width 10 and margin 2 the stride is 14, so index
    // 13, which is row 1 and column 3, lands on (1 + 2) * 14 + 3 + 2 = 47.
    T* atPixel(int index) {
        return &values_[(index / width_ + margin_) * stride_ + index % width_ + margin_];
    }

    // Each byte of the result is `convert(value, the mask's alpha)`.
    Bytes flatten(const Bytes& alpha, auto convert) {
        // A fresh buffer, so a caller may assign the result to the channel it was reading from.
        Bytes out(alpha.size());
        for (int y = 0; y < height_; ++y) {
            const int first = y * width_;
            const T* row = atPixel(first);
            std::transform(row, row + width_, &alpha[first], &out[first], convert);
        }
        return out;
    }

private:
    int width_;
    int height_;
    int margin_;
    // Has to stay declared before `values_`, whose size is computed from it.
    int stride_;
    std::vector<T> values_;
};

// A disc as offsets into a canvas: its solid rows, and the pixels of its smooth edge.
struct StrokeBrush {
    struct Row {
        int offset;
        int length;
    };
    struct EdgePixel {
        int offset;
        float weight;
    };

    // The offsets hold for one stride only, so a brush belongs to canvases of the width it was
    // made for. No offset reaches further than the radius, which is therefore margin enough.
    StrokeBrush(int radius, int stride) {
        for (int dy = -radius; dy <= radius; ++dy) {
            int solid = 0;
            for (int dx = -radius; dx <= radius; ++dx) {
                // Pixels nearer than the radius are solid, and the next one fades out. With radius
                // 2, the pixel at (2, 1) is 2.236 away and gets the weight 0.764, while (2, 0)
                // gets 1.
                const float beyond = distance(dx, dy) - radius;
                if (beyond < 0)
                    ++solid;
                else if (beyond < 1)
                    edge.push_back({dy * stride + dx, 1 - beyond});
            }
            // The solid pixels of a row lie evenly around its middle: 3 of them start at -1. The
            // top and bottom rows have none, and their length of 0 writes nothing.
            rows.push_back({dy * stride - solid / 2, solid});
        }
    }

    std::vector<Row> rows;
    std::vector<EdgePixel> edge;
};

// Rows of weights are padded to a multiple of this, which lets the compiler add them as vectors.
constexpr int kLanes = 4;

// Columns past the radius are there to fill up the row. Their distance exceeds the radius, so the
// weight is cut off at 0 and adding them changes no sum.
std::vector<float> shadowWeights(int radius, int rowLength) {
    const float slope = kShadowStrength / radius / radius;
    std::vector<float> weights;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx < rowLength - radius; ++dx)
            weights.push_back(slope * std::max(0.0f, radius - distance(dx, dy)));
    return weights;
}

// The length must be a multiple of kLanes, since whole groups are added, and the two rows must not
// overlap, as `__restrict` promises.
void addRow(float* __restrict sums, const float* __restrict weights, int length) {
    for (; length > 0; length -= kLanes, sums += kLanes, weights += kLanes)
        for (int lane = 0; lane < kLanes; ++lane)
            sums[lane] += weights[lane];
}

// Reads one pixel in each direction, so it must not be called for a pixel on the border of the
// mask.
bool hasAllNeighbours(const std::uint8_t* pixel, int width) {
    const std::uint8_t* above = pixel - width;
    const std::uint8_t* below = pixel + width;
    return above[-1] && above[0] && above[1] && pixel[-1] && pixel[1] && below[-1] && below[0] && below[1];
}

} // namespace

void JigsawTexture::initImageMask(const std::string& path) {
    if (hasMask())
        return;
    // Loaded ahead of the mask, so that the textures can still show the whole pictures when the
    // mask is unreadable.
    frontPicture_ = Bitmap::load(kFrontPicture);
    backPicture_ = Bitmap::load(kBackPicture);
    const std::optional<Bitmap> mask = Bitmap::load(path);
    if (!mask)
        return;
    width_ = mask->width;
    height_ = mask->height;
    if (!coversMask(frontPicture_) || !coversMask(backPicture_)) {
        logError("%s is larger than the jigsaw pictures", path.c_str());
        // Keeps the size in step with the empty `alpha_`. Otherwise flattening would walk over
        // rows that the channel does not have.
        width_ = height_ = 0;
        return;
    }
    alpha_.resize(static_cast<std::size_t>(width_) * height_);
    const std::uint8_t* pixel = mask->pixels.data();
    for (std::uint8_t& alpha : alpha_) {
        alpha = pixel[3];
        pixel += 4;
    }
    initPathChannel();
}

// A picture that failed to load passes, so it does not stop the other one from being cut.
bool JigsawTexture::coversMask(const std::optional<Bitmap>& picture) const {
    return !picture || (picture->width >= width_ && picture->height >= height_);
}

void JigsawTexture::initPathChannel() {
    path_.assign(alpha_.size(), 0);
    // The outermost rows and columns stay 0, as their pixels lack some of the neighbours that are
    // read below. Elsewhere an outline pixel keeps its own alpha: 128 is stored as 128, an opaque
    // pixel beside a 0 as 255, and an opaque one amid set pixels as 0.
    for (int y = 1; y < height_ - 1; ++y) {
        const std::uint8_t* row = &alpha_[y * width_];
        for (int x = 1; x < width_ - 1; ++x)
            if (row[x] != 0 && (row[x] != 255 || !hasAllNeighbours(row + x, width_)))
                path_[y * width_ + x] = row[x];
    }
}

void JigsawTexture::initImageData(Bitmap& image) const {
    if (!hasMask())
        return;
    // In place: a pixel never moves to a later position.
    std::uint8_t* out = image.pixels.data();
    const std::uint8_t* alpha = alpha_.data();
    for (int y = 0; y < height_; ++y) {
        // Rows are packed from the picture's width to the mask's, starting at the top left corner.
        // With widths 120 and 100, row 1 moves from byte 480 to byte 400; the ranges can overlap,
        // hence memmove.
        std::memmove(out, &image.pixels[4 * y * image.width], 4 * width_);
        for (const std::uint8_t* rowEnd = alpha + width_; alpha != rowEnd; ++alpha, out += 4) {
            if (*alpha != 0)
                out[3] = *alpha;
            else
                std::memset(out, 0, 4);
        }
    }
    // Not earlier, because the loop needs the old width to find its source rows.
    image.width = width_;
    image.height = height_;
    image.pixels.resize(4 * alpha_.size());
}

Texture* JigsawTexture::getFrontTexture() {
    // Emptying the picture here makes later calls return the finished texture without cutting
    // again.
    if (std::optional<Bitmap> picture = std::exchange(frontPicture_, std::nullopt)) {
        initImageData(*picture);
        frontTexture_->setPixels(std::move(*picture));
    }
    return frontTexture_;
}

Texture* JigsawTexture::getBackTexture() {
    if (std::optional<Bitmap> picture = std::exchange(backPicture_, std::nullopt)) {
        initImageData(*picture);
        // Needs pixels of the mask's size, so the cut comes first. Without a mask the outline is
        // empty and nothing is painted.
        paintFrame(picture->pixels);
        backTexture_->setPixels(std::move(*picture));
    }
    return backTexture_;
}

// The order matters for the two rings: the narrow rim goes over the inner half of the wide frame.
// The shadow falls where the mask is set, so it does not touch them.
void JigsawTexture::paintFrame(Bytes& pixels) const {
    Channel work;
    stroke(work, path_, kFrameRadius);
    overlayColor(pixels, work, kFrameColor);
    stroke(work, path_, kRimRadius);
    overlayColor(pixels, work, kRimColor);
    innerShadow(work, path_, kShadowRadius);
    blendColor(pixels, work);
}

JigsawTexture::Channel JigsawTexture::getStrokeData() const {
    Channel outline;
    stroke(outline, path_, kOutlineRadius);
    return outline;
}

void JigsawTexture::stroke(Channel& out, const Channel& src, int radius) const {
    Canvas<std::uint8_t> canvas(width_, height_, radius);
    const StrokeBrush brush(radius, canvas.stride());
    forEachSet(src, [&](int index) {
        std::uint8_t* middle = canvas.atPixel(index);
        const float value = src[index];
        for (const auto [offset, length] : brush.rows)
            std::memset(middle + offset, 255, length);
        // Taking the larger value keeps overlapping brushes from dimming each other, and makes
        // their order irrelevant. A weight of 0.764 on a full outline pixel gives 194.
        for (const auto [offset, weight] : brush.edge)
            middle[offset] = std::max(middle[offset], static_cast<std::uint8_t>(weight * value));
    });
    out = canvas.flatten(alpha_, [](int value, int alpha) { return alpha == 0 ? value : 0; });
}

void JigsawTexture::innerShadow(Channel& out, const Channel& src, int radius) const {
    // Rounds the 2 * radius + 1 columns up to whole groups: radius 25 needs 51 and gets 52. The
    // extra kLanes in the canvas margin takes the columns added on the right.
    const int rowLength = (2 * radius + kLanes) / kLanes * kLanes;
    const std::vector<float> weights = shadowWeights(radius, rowLength);
    Canvas<float> canvas(width_, height_, radius + kLanes);
    forEachSet(src, [&](int index) {
        float* topLeft = canvas.atPixel(index) - radius * canvas.stride() - radius;
        for (int row = 0; row <= 2 * radius; ++row)
            addRow(topLeft + row * canvas.stride(), &weights[row * rowLength], rowLength);
    });
    // Rounding up keeps the faintest shade visible, as a sum of 0.1 becomes 1. Sums above 255 are
    // cut to what a byte can hold.
    out = canvas.flatten(alpha_, [](float sum, int alpha) {
        return alpha == 0 || sum == 0 ? 0 : static_cast<int>(std::ceil(std::min(sum, 255.0f)));
    });
}

void JigsawTexture::overlayColor(Bytes& pixels, const Channel& mask, Color color) {
    forEachSet(mask, [&](int index) {
        std::uint8_t* pixel = &pixels[4 * index];
        // An empty pixel has no colour worth mixing with, so it takes the new colour and the
        // mask's value as its alpha. That gives the outer ring its soft edge.
        if (mask[index] == 255 || pixel[3] == 0)
            std::ranges::copy(std::initializer_list<std::uint8_t>{color.r, color.g, color.b, mask[index]},
                              pixel);
        else
            overlayColor4B(pixel, color, mask[index]);
    });
}

// Mixes by `amount`, dropping fractions. With 128, a red of 71 over 218 gives 35.6 + 108, stored
// as 143.
void JigsawTexture::overlayColor4B(std::uint8_t* pixel, Color color, std::uint8_t amount) {
    const float t = amount / 255.0f;
    for (const std::uint8_t channel : {color.r, color.g, color.b}) {
        *pixel = static_cast<std::uint8_t>(t * channel + static_cast<int>((1 - t) * *pixel));
        ++pixel;
    }
    *pixel = 255;
}

void JigsawTexture::blendColor(Bytes& pixels, const Channel& shade) {
    forEachSet(shade, [&](int index) {
        std::uint8_t* pixel = &pixels[4 * index];
        const float through = 1 - shade[index] / 255.0f;
        const float alpha = pixel[3] / 255.0f;
        // Cannot be 0, since only shades above 0 are visited, so the division below is sound. A
        // shade of 51 over an opaque 200 leaves 0.8 of the light: the channel becomes 160 and the
        // alpha stays 255.
        const float coverage = 1 - through * (1 - alpha);
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * (through * alpha) / coverage);
        pixel[3] = static_cast<std::uint8_t>(coverage * 255);
    });
}
