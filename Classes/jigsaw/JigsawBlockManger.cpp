/*
 * Turns the current level's JigsawInfo into shapes, sizes and textures, then hands out nodes that
 * draw them. initBlockData drops the previous pieces, collects the cells and calls initTexture,
 * which needs the size of a cell before it can finish any block: it comes from the picture on an
 * image level, and from the room on the board otherwise. The outlines of the finished blocks are
 * painted into one bitmap that becomes borderTexture_, and only after that can getBlockNode and
 * getBorderNode be used.
 */
#include "jigsaw/JigsawBlockManger.h"

#include "engine/core/Log.h"
#include "engine/render/Program.h"
#include "framework/ui/CustomShader.h"
#include "jigsaw/JigsawBlocks.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawTexture.h"

#include <algorithm>

using namespace engine;

namespace {

// The room for a block puzzle's squares and the gaps between them, and what its outline adds to that.
constexpr int kGridRoom = 680;
constexpr int kGridMargin = 6;
constexpr int kLineWidth = 4;
constexpr Color kOutlineColor{67, 5, 2, 255};

// The resize fills the new pixels with zero, so the picture starts out fully transparent.
Bitmap emptyBorder(Size size) {
    Bitmap border{static_cast<int>(size.width), static_cast<int>(size.height), PixelFormat::Alpha};
    border.pixels.resize(static_cast<std::size_t>(border.width) * border.height);
    return border;
}

// Clips the area to the bitmap, so an outline may reach past the edge. The mask is read with the
// index of the border pixel, so it must have the same dimensions or be empty, which means that
// nothing is masked.
void fill(Bitmap& border, const Bytes& maskAlpha, const Rect& area) {
    const int right = std::min(static_cast<int>(area.x + area.width), border.width);
    const int bottom = std::min(static_cast<int>(area.y + area.height), border.height);
    for (int y = std::max(static_cast<int>(area.y), 0); y < bottom; ++y)
        for (int x = std::max(static_cast<int>(area.x), 0); x < right; ++x)
            if (const int index = y * border.width + x; maskAlpha.empty() || maskAlpha[index] != 0)
                border.pixels[index] = 255;
}

} // namespace

JigsawBlockManger::JigsawBlockManger() : borderProgram_(CustomShader::getA8Color_noMVP()) {}

std::string JigsawBlockManger::maskPath(int level) {
    // The division drops the remainder: with four levels to a chapter, levels 4 to 7 all give 1.
    return format("mask/jigsaw_pic_%d.png", level / JigsawGameData::kLevelsPerChapter);
}

void JigsawBlockManger::initBlockData() {
    clear();
    const JigsawInfo* info = JigsawGameData::getInstance()->getJigsawInfo();
    if (!info)
        return;
    across_ = info->across;
    down_ = info->down;
    hasImg_ = info->hasImg;
    for (const auto& [id, cells] : info->pieces()) {
        BlockData& block = blocks_.emplace_back();
        block.id = id;
        for (const GridPos cell : cells)
            block.addGridPos(cell);
    }
    initTexture();
}

void JigsawBlockManger::initTexture() {
    Bytes maskAlpha;
    Bitmap border = hasImg_ ? cutPicture(maskAlpha) : measureGrid();
    JigsawGameData* data = JigsawGameData::getInstance();
    data->setGridSize(gridSize_);
    data->setBoardSize({border.width, border.height});
    for (BlockData& block : blocks_) {
        // Builds the rectangles that drawFrameBorder reads next, so the two calls cannot change
        // places.
        block.initBlock(gridSize_);
        drawFrameBorder(border, maskAlpha, block);
    }
    // The bitmap is moved away here. Its size must have been read, and all outlines drawn, before
    // this.
    borderTexture_ = makeRef<Texture>(std::move(border));
}

Bitmap JigsawBlockManger::measureGrid() {
    // With 8 squares each way, (680 - 14) / 8 gives 83, which the next line rounds down to the
    // even 82. The pitch is then 84 and the border 8 * 84 + 6 = 678 pixels.
    const int widest = (kGridRoom - kJigsawGap * (across_ - 1)) / std::max(across_, down_);
    gridSize_ = widest / 2 * 2;
    const int pitch = jigsawPitch(gridSize_, true);
    return emptyBorder({across_ * pitch + kGridMargin, down_ * pitch + kGridMargin});
}

Bitmap JigsawBlockManger::cutPicture(Bytes& maskAlpha) {
    JigsawTexture cutter;
    cutter.initImageMask(maskPath(JigsawGameData::getInstance()->getCurLevel()));
    frontTexture_ = cutter.getFrontTexture();
    backTexture_ = cutter.getBackTexture();
    // Without its picture a level still needs cells of some size.
    if (frontTexture_->isEmpty())
        return measureGrid();

    Bitmap border = emptyBorder(frontTexture_->size());
    // A picture 600 pixels wide with 8 cells across gives 75. The lower limit of 1 keeps a very
    // narrow picture from giving cells of no size.
    gridSize_ = std::max(1, border.width / across_);
    maskAlpha = cutter.getAlphaData();
    if (!maskAlpha.empty())
        border.pixels = cutter.getStrokeData();
    return border;
}

void JigsawBlockManger::drawFrameBorder(Bitmap& border, const Bytes& maskAlpha,
                                        const BlockData& block) const {
    const auto line = [&](float x, float y, float width, float height) {
        fill(border, maskAlpha, {x, y, width, height});
    };
    std::vector<Rect> rects;
    block.getTextureRects(rects, isGridLevel());
    // A rectangle spans a whole unbroken stretch of its lines, so its left and right sides are
    // always outer edges of the piece.
    for (const Rect& rect : rects) {
        line(rect.x, rect.y, kLineWidth, rect.height);
        line(rect.x + rect.width - kLineWidth, rect.y, kLineWidth, rect.height);
    }
    // Top and bottom edges are tested cell by cell, because two stacked rectangles of different
    // widths share only part of an edge.
    for (const GridPos cell : block.cells) {
        Rect rect;
        transformRect(rect, cell, gridSize_, isGridLevel());
        if (!block.hasGrid({cell.x, cell.y - 1}))
            line(rect.x, rect.y, rect.width, kLineWidth);
        if (!block.hasGrid({cell.x, cell.y + 1}))
            line(rect.x, rect.y + rect.height - kLineWidth, rect.width, kLineWidth);
    }
}

void JigsawBlockManger::clear() {
    blocks_.clear();
    nodes_.clear();
}

// Points into blocks_, so the result goes stale at the next clear or initBlockData.
const BlockData* JigsawBlockManger::getBlockData(int index) const {
    return index >= 0 && index < getBlockCount() ? &blocks_[index] : nullptr;
}

const BlockData* JigsawBlockManger::getBlockDataWithID(int id) const {
    const auto found = std::ranges::find(blocks_, id, &BlockData::id);
    return found == blocks_.end() ? nullptr : &*found;
}

JigsawBlocks* JigsawBlockManger::getBlockNode(int index) {
    // A null texture is the sign for JigsawBlocks to draw plain squares.
    return createNode(index, hasImg_ ? frontTexture_.get() : nullptr);
}

JigsawBlocks* JigsawBlockManger::getBorderNode(int index) {
    return createNode(index, borderTexture_);
}

JigsawBlocks* JigsawBlockManger::createNode(int index, Texture* texture) {
    const BlockData* block = getBlockData(index);
    if (!block)
        return nullptr;
    // Each call makes a new node, and nodes_ holds a reference to it until clear.
    JigsawBlocks* node = nodes_.emplace_back(JigsawBlocks::create());
    node->setTag(block->id);
    // The colour is stamped into the quads, so it comes first.
    if (texture == borderTexture_) {
        node->setColor(kOutlineColor);
        node->setGLProgram(borderProgram_);
    }
    node->initWithBlockData(*block, texture, isGridLevel());
    return node;
}

bool JigsawBlockManger::isValidGrilPos(GridPos pos) const {
    return pos.x >= 0 && pos.x < across_ && pos.y >= 0 && pos.y < down_;
}
