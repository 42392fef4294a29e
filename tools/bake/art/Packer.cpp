/*
 * Packs the pictures at many texture widths with stb_rect_pack, keeps the cheapest layout and
 * pastes the pictures into it. Boxes include the extruded border, while the places handed back
 * leave it out.
 */
#include "art/Packer.h"

#include "support/Problems.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {

namespace {

constexpr int extrusion = 2;
constexpr int longestSide = 4096;
constexpr int widthStep = 64;

// At equal area the squarer layout wins: 1024 x 1024 costs about 1.10 million and 2048 x 512 about
// 1.26 million.
struct Layout {
    std::vector<stbrp_rect> boxes;
    int width = 1;
    int height = 1;

    // A little waste is better than a long, thin texture.
    double cost() const { return width * height + 0.05 * std::max(width, height) * std::max(width, height); }
};

bool arrange(Layout& layout, int width) {
    stbrp_context context;
    // With a node for each pixel of width, stb does not have to round the widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, longestSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, layout.boxes.data(), static_cast<int>(layout.boxes.size())))
        return false;
    // The texture shrinks to what the boxes really cover, which can be less than the width tried.
    for (const stbrp_rect& box : layout.boxes) {
        layout.width = std::max(layout.width, box.x + box.w);
        layout.height = std::max(layout.height, box.y + box.h);
    }
    return true;
}

Layout bestLayout(const std::vector<stbrp_rect>& boxes) {
    std::vector<Layout> layouts;
    for (int width = widthStep; width <= longestSide; width += widthStep)
        if (Layout layout{boxes}; arrange(layout, width))
            layouts.push_back(std::move(layout));
    if (layouts.empty())
        throw Error("the pictures do not fit one texture; make the largest ones files of their own");
    return std::ranges::min(layouts, {}, &Layout::cost);
}

} // namespace

Packing pack(const std::vector<Bitmap>& pictures) {
    if (pictures.empty())
        return {Bitmap(1, 1)};
    std::vector<stbrp_rect> boxes;
    for (const Bitmap& picture : pictures)
        boxes.push_back({.w = picture.width() + 2 * extrusion, .h = picture.height() + 2 * extrusion});
    const Layout layout = bestLayout(boxes);

    Packing packing{Bitmap(layout.width, layout.height)};
    // stb puts the boxes back in their original order, so box i belongs to picture i. A picture 10
    // wide has a box 14 wide, and in a box at x 0 its place starts at x 2.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int x = layout.boxes[i].x + extrusion, y = layout.boxes[i].y + extrusion;
        packing.texture.paste(pictures[i], x, y, extrusion);
        packing.places.push_back({x, y, pictures[i].width(), pictures[i].height()});
    }
    return packing;
}

} // namespace bake
