// The game's cream lettering with a brown edge, for what the host draws over it.
#pragma once

#include "engine/text/SystemLabel.h"
#include "framework/ui/Fonts.h"

namespace desktop {

inline engine::SystemLabel* createLettering(std::string_view text, float fontSize, engine::Size box = {}) {
    return engine::SystemLabel::create(text, {.font = font::system,
                                              .fontSize = fontSize,
                                              .color = {255, 243, 214},
                                              .outlineWidth = fontSize / 12,
                                              .outlineColor = {92, 42, 12},
                                              .box = box});
}

} // namespace desktop
