// What is drawn of a piece, or of its outline: one batch of quads from one texture.
#pragma once

#include "framework/ui/BatchNodeEx.h"
#include "jigsaw/BlockData.h"

class JigsawBlocks : public BatchNodeEx {
public:
    // Adds to what lies beneath.
    static constexpr engine::Blend LIGHT_BLEND{engine::BlendFactor::SourceAlpha,
                                               engine::BlendFactor::DestinationAlpha};

    static JigsawBlocks* create();

    // Plain squares without a texture; with one, the piece's part of it.
    void initWithBlockData(const BlockData& data, engine::Texture* texture, bool gridLevel);
    void initGridBlock();
    void initImageBlock(engine::Texture* texture, bool gridLevel);

    void setHighLight(bool on) { highLight_ = on; }
    // A piece of a picture looks the same whether it is locked or not.
    void changeToBlock() { changeSquares(Look::Squares); }
    void changeToLock() { changeSquares(Look::LockedSquares); }

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    enum class Look { Squares = 1, LockedSquares, Picture, GridOutline };

    void changeSquares(Look look);

    BlockData data_;
    Look look_ = Look::Squares;
    bool highLight_ = false;
    std::vector<engine::Quad> highLightQuads_;
};
