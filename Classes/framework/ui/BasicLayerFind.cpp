#include "framework/ui/BasicLayer.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "framework/ui/Fonts.h"

using namespace engine;

template <class T>
T* BasicLayer::findAs(std::string_view path, Node* parent) {
    return dynamic_cast<T*>(findChildByName(path, parent));
}

Node* BasicLayer::findChildByName(std::string_view path, Node* parent) {
    if (path.empty())
        return nullptr;
    return (parent ? parent : this)->find(path);
}

Button* BasicLayer::findButtonByName(std::string_view path, Node* parent, ButtonTouchEffect effect) {
    auto* button = findAs<Button>(path, parent);
    setButtonTouchEffect(button, effect);
    return button;
}

SystemLabel* BasicLayer::findTextByName(std::string_view path, Node* parent, bool systemFont) {
    auto* label = findAs<SystemLabel>(path, parent);
    if (label && systemFont)
        label->setFont(font::system);
    return label;
}

Sprite* BasicLayer::findSpriteByName(std::string_view path, Node* parent) {
    return findAs<Sprite>(path, parent);
}

ImageView* BasicLayer::findImageViewByName(std::string_view path, Node* parent) {
    return findAs<ImageView>(path, parent);
}

CheckBox* BasicLayer::findCheckBoxByName(std::string_view path, Node* parent) {
    return findAs<CheckBox>(path, parent);
}

AtlasLabel* BasicLayer::findTextAtlasByName(std::string_view path, Node* parent) {
    return findAs<AtlasLabel>(path, parent);
}

BitmapLabel* BasicLayer::findTextBMFontByName(std::string_view path, Node* parent) {
    return findAs<BitmapLabel>(path, parent);
}

EditBox* BasicLayer::findTextFieldByName(std::string_view path, Node* parent) {
    return findAs<EditBox>(path, parent);
}

LoadingBar* BasicLayer::findLoadingBarByName(std::string_view path, Node* parent) {
    return findAs<LoadingBar>(path, parent);
}

Slider* BasicLayer::findSliderByName(std::string_view path, Node* parent) {
    return findAs<Slider>(path, parent);
}

Panel* BasicLayer::findLayoutByName(std::string_view path, Node* parent) {
    return findAs<Panel>(path, parent);
}

ScrollView* BasicLayer::findScrollViewByName(std::string_view path, Node* parent) {
    return findAs<ScrollView>(path, parent);
}

ListView* BasicLayer::findListViewByName(std::string_view path, Node* parent) {
    return findAs<ListView>(path, parent);
}

PageView* BasicLayer::findPageViewByName(std::string_view path, Node* parent) {
    return findAs<PageView>(path, parent);
}

ParticleSystem* BasicLayer::findParticleByName(std::string_view path, Node* parent) {
    return findAs<ParticleSystem>(path, parent);
}
