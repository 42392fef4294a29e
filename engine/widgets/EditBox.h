// One line of text that the player edits: a click begins, and the enter key or a touch elsewhere ends.
#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxTextChanged(EditBox* box, const std::string& text) = 0;
    // The player confirmed the text.
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public ImageView {
public:
    // The background is nine-slice.
    static EditBox* create(Size size, std::string_view background);

    const std::string& text() const;
    void setText(std::string_view text);
    void setFontSize(float size);
    void setTextColor(Color color);
    // Takes only digits and a leading minus.
    void setNumeric(bool numeric);
    // In characters; 0 is no limit.
    void setMaxLength(int length);
    // Not owned.
    void setDelegate(EditBoxDelegate* delegate);
};

} // namespace engine
