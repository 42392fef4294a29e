/*
 * Builds and places the common parts of dialogs: texts, pictures and buttons. The functions keep
 * no state; they add to the node they are given or return a new piece for the caller to add.
 */
#include "framework/ui/DialogParts.h"

#include "engine/text/SystemLabel.h"
#include "framework/helper/MultiLanguageManager.h"
#include "framework/ui/Fonts.h"

using namespace engine;

SystemLabel* createDialogText(std::string_view text, float fontSize, Size area, Vec2 shadowOffset) {
    return SystemLabel::create(text, {.font = font::system,
                                      .fontSize = fontSize,
                                      .color = {255, 230, 155},
                                      .shadowColor = {131, 52, 17},
                                      .shadowOffset = shadowOffset,
                                      .box = area});
}

Sprite* addCentered(Node* parent, std::string_view picture) {
    return parent->add(Sprite::create(picture), parent->size().middle());
}

void addMascot(Node* frame, std::string_view picture) {
    // Its fingers, and the frame's own margin.
    constexpr float kOverlap = 25;
    // Anchored at its bottom middle, the mascot stands 25 points below the frame's upper edge: at
    // 375 for a frame 400 high.
    frame->add(Sprite::create(picture), {frame->width() / 2, frame->height() - kOverlap})
        ->setAnchor({0.5f, 0});
}

void centerSideBySide(Node* caption, Node* value, float halfGap) {
    if (!caption || !value)
        return;
    // In a right-to-left language the value stands on the left and the caption on the right.
    const bool reversed = MultiLanguageManager::getInstance()->isRightToLeft();
    Node* left = reversed ? value : caption;
    Node* right = reversed ? caption : value;
    // Both nodes must share this parent and be anchored at their middle. With a parent 400 wide, a
    // caption of 100, a value of 60 and a halfGap of 5, the caption goes to 165 and the value to
    // 255. They then cover 115 to 215 and 225 to 285, which is centred on 200.
    const float middle = caption->parent()->width() / 2;
    left->setX(middle - right->width() * right->scaleX() / 2 - halfGap);
    right->setX(middle + left->width() * left->scaleX() / 2 + halfGap);
}

MySprite* createPlateButton(std::string_view plate, std::string_view icon, MySprite::Callback callback,
                            EClickEffect effect) {
    MySprite* button = MySprite::createWithSpriteFrameName(plate, std::move(callback), effect);
    if (button)
        addCentered(button, icon)->setName("sign");
    return button;
}

MySprite* createDeclineButton(MySprite::Callback callback) {
    Sprite* caption = Sprite::create("lan_btn_close.png");
    // The button has no picture of its own, so it takes its size from the caption.
    MySprite* button = MySprite::createEmpty(caption->size(), std::move(callback), EClickEffect::Scale);
    button->add(caption, caption->size().middle());
    return button;
}

Sprite* addFootboard(Node* panel, float buttonY) {
    constexpr int kBehindFrame = -1;
    return panel->add(Sprite::create("img/common/footboard.png"), {0, buttonY + 17}, kBehindFrame);
}

void settleOnPress(MySprite* button) {
    // The scale is set to 1 whatever it was before, so this suits only buttons that rest at that
    // size.
    button->setTouchOnCallback([button](Vec2) { button->setScale(1); });
}
