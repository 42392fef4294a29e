// The pieces of the current level: their shapes, the size of a cell and of the board, the textures, and the
// nodes that draw them. The outlines of all pieces share one alpha-only texture of the board's size.
#pragma once

#include "engine/core/Object.h"
#include "jigsaw/BlockData.h"

#include <string>

namespace engine {
struct Bitmap;
class Program;
class Texture;
} // namespace engine
class JigsawBlocks;

class JigsawBlockManger {
public:
    JigsawBlockManger();

    // One mask serves four levels.
    static std::string maskPath(int level);

    void initBlockData();
    // Also gives JigsawGameData the grid size and the board size.
    void initTexture();
    void clear();

    // An index counts the pieces in ascending id. All of these are null for a piece that there is not.
    int getBlockCount() const { return static_cast<int>(blocks_.size()); }
    const BlockData* getBlockData(int index) const;
    const BlockData* getBlockDataWithID(int id) const;
    JigsawBlocks* getBlockNode(int index);
    JigsawBlocks* getBorderNode(int index);

    bool isGridLevel() const { return !hasImg_; }
    bool isValidGrilPos(GridPos pos) const;
    // Null on a grid level.
    engine::Texture* getBackTexture() const { return backTexture_; }

private:
    // Both return the border picture as it is before the pieces are outlined.
    engine::Bitmap measureGrid();
    engine::Bitmap cutPicture(engine::Bytes& maskAlpha);
    // With a mask, only where that is not transparent.
    void drawFrameBorder(engine::Bitmap& border, const engine::Bytes& maskAlpha,
                         const BlockData& block) const;
    JigsawBlocks* createNode(int index, engine::Texture* texture);

    int across_ = 0;
    int down_ = 0;
    bool hasImg_ = false;
    int gridSize_ = 0;

    engine::Ref<engine::Texture> frontTexture_;
    engine::Ref<engine::Texture> backTexture_;
    engine::Ref<engine::Texture> borderTexture_;
    engine::Ref<engine::Program> borderProgram_;

    std::vector<BlockData> blocks_;
    std::vector<engine::Ref<JigsawBlocks>> nodes_;
};
