/*
 * Keeps the text in a child label and edits it from key events while the box is being edited. A
 * click begins editing, with the keyboard and a blinking caret; Enter, a touch outside or a click
 * on another box ends it through confirm, which tells the delegate. Typing and erasing both finish
 * in edit, which stores and reports the text only if it differs. What changes the text, the font
 * or the box size must call placeLabel again, or the label may outgrow the padding.
 */
#include "engine/widgets/EditBox.h"

#include "engine/core/Instance.h"
#include "engine/input/Key.h"
#include "engine/java/Device.h"
#include "engine/scene/GradientLayer.h"
#include "engine/text/SystemLabel.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kBlinkInterval = 0.5f;
constexpr std::string_view kBlinkTimer = "EditBox.blink";

// There is one keyboard, so one box at a time has it.
struct KeyboardFocus {
    Weak<EditBox> box;
};

// In UTF-8 the later bytes of a character look like 10xxxxxx: of the two bytes of "é", C3 starts
// it and A9 does not.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// The text must not be empty, as the search begins at its second byte.
std::string_view firstCharacter(std::string_view text) {
    return {text.begin(), std::find_if(text.begin() + 1, text.end(), startsCharacter)};
}

} // namespace

EditBox::EditBox() : label_(SystemLabel::create("", {.align = TextAlign::Left})) {
    label_->setAnchor({0, 0.5f});
    addChild(label_);
    setTouchable(true);

    addTouchListener()->began = [this](Touch& touch) {
        if (!containsWorldPoint(touch.location))
            confirm();
        return false;
    };
    KeyListener* keys = addKeyListener();
    keys->typed = [this](std::string_view typed) { type(typed); };
    keys->pressed = [this](Key key) {
        if (key == Key::Backspace)
            eraseLast();
        else if (key == Key::Enter)
            confirm();
    };
}

EditBox* EditBox::create(Size size, std::string_view background) {
    auto* box = engine::create<EditBox>();
    if (box->setPicture(background)) {
        // Still the picture's own size here, so this must precede setSize: a picture 30 wide gets
        // borders of 10.
        const Vec2 border = box->size().extent() / 3.0f;
        box->setInsets({border.x, border.y, border.x, border.y});
    }
    box->setSize(size);
    return box;
}

const std::string& EditBox::text() const {
    return label_->text();
}

void EditBox::setText(std::string_view text) {
    label_->setText(text);
    placeLabel();
}

void EditBox::setFontSize(float size) {
    label_->setFontSize(size);
    placeLabel();
}

void EditBox::setTextColor(Color color) {
    label_->setTextColor(color);
}

void EditBox::setSize(Size size) {
    ImageView::setSize(size);
    placeLabel();
}

void EditBox::onExit() {
    // Leaving ends the editing without editBoxReturn, which only confirm sends.
    setEditing(false);
    ImageView::onExit();
}

void EditBox::onClick() {
    Weak<EditBox>& focused = instance<KeyboardFocus>()->box;
    // The other box goes first, since ending its editing hides the keyboard that this one then
    // shows.
    if (focused && focused != this)
        focused->confirm();
    focused = this;
    setEditing(true);
}

void EditBox::draw(Renderer& renderer, const DrawState& state) {
    ImageView::draw(renderer, state);
    if (!caretShown_)
        return;
    const TextStyle& style = label_->style();
    Transform shift(1.0f);
    shift[2] = {label_->box().right() + 1, (height() - style.fontSize) / 2, 1};
    drawGradient(renderer, {state.transform * shift, state.tint}, {style.color, style.color},
                 {kCaretWidth, style.fontSize});
}

void EditBox::setEditing(bool editing) {
    if (editing == editing_)
        return;
    editing_ = caretShown_ = editing;
    if (editing)
        every(kBlinkInterval, kBlinkTimer, [this](float) { caretShown_ = !caretShown_; });
    else
        unschedule(kBlinkTimer);
    Device::setKeyboardVisible(editing);
}

void EditBox::confirm() {
    if (!editing_)
        return;
    setEditing(false);
    if (delegate_)
        delegate_->editBoxReturn(this);
}

void EditBox::type(std::string_view typed) {
    if (!editing_)
        return;
    std::string edited = text();
    // One character at a time against what is already accepted: with a limit of 3 and "ab"
    // present, typing "cd" adds only the "c".
    while (!typed.empty()) {
        const std::string_view character = firstCharacter(typed);
        if (admits(edited, character))
            edited += character;
        typed.remove_prefix(character.size());
    }
    edit(edited);
}

void EditBox::eraseLast() {
    if (!editing_ || text().empty())
        return;
    // Walks back to the byte that starts the last character, so a character of several bytes goes
    // as a whole.
    std::size_t length = text().size() - 1;
    while (length > 0 && !startsCharacter(text()[length]))
        --length;
    edit(text().substr(0, length));
}

bool EditBox::admits(const std::string& text, std::string_view character) const {
    if (maxLength_ > 0 && std::ranges::count_if(text, startsCharacter) >= maxLength_)
        return false;
    // Unsigned, or the lead bytes above 0x7F could count as negative and fail the test against the
    // space below.
    const auto lead = static_cast<unsigned char>(character.front());
    if (numeric_)
        return (lead >= '0' && lead <= '9') || (lead == '-' && text.empty());
    return lead >= ' ';
}

void EditBox::edit(const std::string& edited) {
    if (edited == text())
        return;
    setText(edited);
    if (delegate_)
        delegate_->editBoxTextChanged(this, edited);
}

void EditBox::placeLabel() {
    const float room = std::max(width() - 2 * kPadding, 1.0f);
    label_->setScale(label_->width() > room ? room / label_->width() : 1);
    label_->setPosition(kPadding, height() / 2);
}

} // namespace engine
