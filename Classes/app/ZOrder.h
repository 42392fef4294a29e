// What lies over what among the children of the one scene. A screen orders its own children itself.
#pragma once

namespace zorder {

inline constexpr int screen = 0;
inline constexpr int screenOverlay = 1; // a screen laid over the current one
inline constexpr int effect = 100;      // rising numbers and intros
inline constexpr int flight = 101;      // stars, powers and particles on their way somewhere
inline constexpr int dialog = 500;
inline constexpr int videoSpinner = 1001;
inline constexpr int loadingView = 10000;
inline constexpr int touchGuard = 1000000;

} // namespace zorder
