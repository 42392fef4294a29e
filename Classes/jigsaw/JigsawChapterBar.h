// The bar of a chapter's four levels, which the level screen sets up and the result screen moves on.
#pragma once

namespace JigsawChapterBar {

inline constexpr int kFirstMarkTag = 100;
inline constexpr float kMarkDistance = 82;
inline constexpr float kHeight = 20;

} // namespace JigsawChapterBar
