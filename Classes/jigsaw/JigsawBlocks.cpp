/*
 * Fills a batch of quads with one piece and draws it, with a second pass while it is lit.
 * initWithBlockData keeps its own copy of the shape and lets one of two builders make the quads;
 * changeSquares later rebuilds them from that copy, without needing the block again.
 */
#include "jigsaw/JigsawBlocks.h"

#include "jigsaw/JigsawImg.h"

using namespace engine;

namespace {

constexpr std::uint8_t kHighLightAlpha = 100;

} // namespace

JigsawBlocks* JigsawBlocks::create() {
    return engine::create<JigsawBlocks>();
}

void JigsawBlocks::initWithBlockData(const BlockData& data, Texture* texture, bool gridLevel) {
    data_ = data;
    if (texture) {
        look_ = gridLevel ? Look::GridOutline : Look::Picture;
        initImageBlock(texture, gridLevel);
    } else {
        look_ = Look::Squares;
        initGridBlock();
    }
    // Taken once the batch is complete, so the light covers exactly the same places; only the
    // alpha differs.
    highLightQuads_ = quads();
    for (Quad& quad : highLightQuads_)
        for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight})
            corner->color.a = kHighLightAlpha;
}

void JigsawBlocks::initGridBlock() {
    initWithSpriteFrameName(look_ == Look::LockedSquares ? JigsawImg::BLOCK_LOCK : JigsawImg::BLOCK);
    setSpriteAnchor({0, 0});
    setSpriteSize({data_.gridSize, data_.gridSize});
    const int pitch = jigsawPitch(data_.gridSize, true);
    // The last square has no gap after it: three squares of 60 take 3 * 62 - 2 = 184.
    setSize({data_.bounds.width * pitch - kJigsawGap, data_.bounds.height * pitch - kJigsawGap});

    clearQuads();
    setCapacity(data_.cells.size());
    for (const GridPos cell : data_.cells) {
        const GridPos offset = data_.offsetOf(cell);
        insertQuad({offset.x * pitch, offset.y * pitch});
    }
}

void JigsawBlocks::initImageBlock(Texture* texture, bool gridLevel) {
    std::vector<Rect> rects;
    data_.getTextureRects(rects, gridLevel);
    Rect bounds = data_.bounds;
    transformRect(bounds, data_.gridSize, gridLevel);
    getSprite()->setTexture(texture);
    setSpriteAnchor({0, 0});
    setSize(bounds.size());

    clearQuads();
    setCapacity(rects.size());
    for (const Rect& rect : rects) {
        // The quad is made from the sprite as it stands, so the rectangle must be set before each
        // insert.
        getSprite()->setTextureRect(rect);
        insertQuad(BlockData::offsetIn(bounds, rect));
    }
}

void JigsawBlocks::changeSquares(Look look) {
    if (look_ == look || look_ == Look::Picture)
        return;
    look_ = look;
    initGridBlock();
}

void JigsawBlocks::draw(Renderer& renderer, const DrawState& state) {
    BatchNodeEx::draw(renderer, state);
    // Drawn after the batch, since the blend adds to what is already there.
    if (highLight_)
        drawQuads(renderer, state, highLightQuads_, LIGHT_BLEND);
}
