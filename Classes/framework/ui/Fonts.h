// The fonts that more than one screen writes in.
#pragma once

namespace font {

// Localised texts are set in this one,
inline constexpr char system[] = "Arial";
// except for the questions before leaving a game or the application.
inline constexpr char leaving[] = "Helvetica";
// The digits of the coin bar.
inline constexpr char coins[] = "atlas/sz2.fnt";

} // namespace font
