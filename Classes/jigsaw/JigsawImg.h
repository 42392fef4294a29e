// The squares of a block puzzle. They share one sheet, so one batch can mix them.
#pragma once

namespace JigsawImg {

inline constexpr char BLOCK[] = "img/jigsaw/block.png";
inline constexpr char BLOCK_FIXED[] = "img/jigsaw/block_2.png"; // a cell of the board that takes no piece
inline constexpr char BLOCK_LOCK[] = "img/jigsaw/block_3.png";  // a piece that a hint has placed
inline constexpr char BLOCK_BG[] = "img/jigsaw/block_b.png";    // an empty cell

} // namespace JigsawImg
