// The pieces of the dialogs that are put together in code.
#pragma once

#include "framework/ui/MySprite.h"

namespace engine {
class SystemLabel;
}

namespace picture {

inline constexpr char greenPlate[] = "img/common/btn_green.png";
inline constexpr char redPlate[] = "img/common/btn_red.png";
inline constexpr char yesIcon[] = "img/common/btn_icon_yes.png";
inline constexpr char noIcon[] = "img/common/btn_icon_no.png";
inline constexpr char askingMascot[] = "img/common/mascot_asking.png";
inline constexpr char happyMascot[] = "img/common/mascot_happy.png";
inline constexpr char sadMascot[] = "img/common/mascot_sad.png";

} // namespace picture

// Cream lettering with a brown shadow, centred in `area`. It wraps to the area's width and, unless the height
// is 0, shrinks to fit it; an empty area leaves it on one line.
engine::SystemLabel* createDialogText(std::string_view text, float fontSize, engine::Size area = {},
                                      engine::Vec2 shadowOffset = {0, -1});

// A sprite of the picture in the middle of `parent`.
engine::Sprite* addCentered(engine::Node* parent, std::string_view picture);

// Lets the mascot look over the upper edge of a dialog's frame.
void addMascot(engine::Node* frame, std::string_view picture);

// Centres a caption and its value across their parent, each `halfGap` from where they would touch, in the
// reading order of the language. Does nothing without both.
void centerSideBySide(engine::Node* caption, engine::Node* value, float halfGap);

// A plate with an icon in its middle, which is named "sign". Null when the plate's picture is missing.
MySprite* createPlateButton(std::string_view plate, std::string_view icon, MySprite::Callback callback,
                            EClickEffect effect = EClickEffect::Scale);

// "No, thanks", to stand under a dialog's frame.
MySprite* createDeclineButton(MySprite::Callback callback);
// The board that carries that button below a frame.
engine::Sprite* addFootboard(engine::Node* panel, float buttonY);

// For a button whose scale is animated. A press stops its actions, which would leave it at whatever size it
// had.
void settleOnPress(MySprite* button);
