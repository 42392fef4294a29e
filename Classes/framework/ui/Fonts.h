// The fonts that more than one screen writes in.
#pragma once

namespace font {

// Every localised text is set in this one.
inline constexpr char system[] = "Arial";
// The digits of the coin bar.
inline constexpr char coins[] = "atlas/sz2.fnt";

} // namespace font
