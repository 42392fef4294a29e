// The notifications of the jigsaw mode. One carries no object unless its comment names one.
#pragma once

#include "app/Notifications.h"

namespace JigsawEvent {

// A level
inline constexpr char CELL_MOVED[] = "jigsaw_cell_moved";     // the piece under the finger
inline constexpr char CELL_ENDED[] = "jigsaw_cell_ended";     // the piece that was let go
inline constexpr char CELL_RESUME[] = "jigsaw_cell_resume";   // the piece that must return to the tray
inline constexpr char UPDATE_CELLS[] = "jigsaw_update_cells"; // a piece was placed or taken off
inline constexpr char GAME_RESUME[] = "jigsaw_game_resume";   // the level starts again
inline constexpr char GAME_OVER[] = "jigsaw_game_over";       // the tray is empty

// The map
inline constexpr char BACK_MAP[] = "jigsaw_back_map";
inline constexpr char SELECT_LV[] = "jigsaw_select_lv";    // the level's node, tagged with its number
inline constexpr char UNLOCK_LEVEL[] = "jigsaw_unlock_lv"; // the countdown that ran out
inline constexpr char UNLOCK_LEVEL_ADS[] = "jigsaw_unlock_ads";

inline constexpr auto& TOUCH_ENABLED = notice::touchEnabled;

} // namespace JigsawEvent
