// The keys of the key-value store, and the save files, that more than one area of the game uses.
// A key with a single owner is named in that owner's source.
#pragma once

namespace storekey {

inline constexpr char sound[] = "sound";
inline constexpr char toturialGuided[] = "toturialGuided";

// Powers granted today. The splash reports and clears them once a day.
inline constexpr char todayRotateGetCount[] = "today_rotate_get_count";
inline constexpr char todayRefreshGetCount[] = "today_refresh_get_count";
inline constexpr char todayBombGetCount[] = "today_bomb_get_count";

// True until the one-time coin compensation has been considered.
inline constexpr char jigsawCompensate[] = "jigsaw_compensate";

} // namespace storekey

namespace savefile {

inline constexpr char classicGame[] = "SaveGame.data";

} // namespace savefile
