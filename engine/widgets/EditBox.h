// One line of text that the player edits: a click begins, and the enter key or a touch elsewhere ends.
#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

class EditBox;
class SystemLabel;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxTextChanged(EditBox* box, const std::string& text) = 0;
    // The player confirmed the text.
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public ImageView {
public:
    EditBox();
    // The background is nine-slice.
    static EditBox* create(Size size, std::string_view background);

    const std::string& text() const;
    void setText(std::string_view text);
    void setFontSize(float size);
    void setTextColor(Color color);
    // Takes only digits and a leading minus.
    void setNumeric(bool numeric) { numeric_ = numeric; }
    // In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    // Not owned.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    bool isEditing() const { return editing_; }

    void setSize(Size size) override;
    void onExit() override;

protected:
    void onClick() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void setEditing(bool editing);
    void confirm();
    void type(std::string_view typed);
    void eraseLast();
    bool admits(const std::string& text, std::string_view character) const;
    void edit(const std::string& text);
    void placeLabel();

    Ref<SystemLabel> label_;
    EditBoxDelegate* delegate_ = nullptr;
    int maxLength_ = 0;
    bool numeric_ = false;
    bool editing_ = false;
    bool caretShown_ = false;
};

} // namespace engine
