/*
 * Stores a label's text and calls textChanged only when it differs.
 */
#include "engine/text/Label.h"

namespace engine {

Label::Label() {
    setAnchor(kMiddle);
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    textChanged();
}

} // namespace engine
