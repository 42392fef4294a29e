#include "framework/ui/BasicLayer.h"

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/TimelinePlay.h"
#include "framework/ui/CustomShader.h"

using namespace engine;

namespace {

constexpr char kMaskPicture[] = "img/common/mask.png";
constexpr char kFramePicture[] = "img/common/bottom.png";
constexpr char kFrameTopPicture[] = "img/common/bottom_top.png";
constexpr char kTextBoxPicture[] = "img/common/bottom_txt.png";

constexpr int kMaskOpacity = 150;
constexpr int kShadowOpacity = 65;
constexpr float kFrameMiddleX = 316;
constexpr float kPressTime = 0.05f;

float scaleChangeOf(BasicLayer::ButtonTouchEffect effect) {
    switch (effect) {
    case BasicLayer::ButtonTouchEffect::Shrink: return -0.05f;
    case BasicLayer::ButtonTouchEffect::Grow: return 0.05f;
    default: return 0;
    }
}

Sprite* createStretched(const char* picture, const Rect& middle, float height) {
    Sprite* box = NineSlice::createAround(picture, middle);
    box->setSize({box->width(), height});
    return box;
}

} // namespace

BasicLayer::BasicLayer() {
    touchEnabled_ = true;
}

BasicLayer::~BasicLayer() = default;

void BasicLayer::onEnter() {
    setSize(visibleSize());
    BasicNode::onEnter();
}

Node* BasicLayer::createNode(SceneFile id) {
    return AssetsMgr::getInstance()->createNode(id);
}

void BasicLayer::initWithAssetsId(SceneFile id, bool fullScreen) {
    Node* root = createNode(id);
    initWithNode(root, fullScreen);
    analysisNode(root);
}

void BasicLayer::initWithNode(Node* root, bool fullScreen) {
    attachView(root, visibleSize(), fullScreen);
}

void BasicLayer::setButtonTouchEffect(Button* button, ButtonTouchEffect effect) {
    if (!button)
        return;
    button->setPressZoom(0);
    if (effect == ButtonTouchEffect::None)
        return;
    const Vec2 rest{button->scaleX(), button->scaleY()};
    const Vec2 pressed = rest + scaleChangeOf(effect);
    button->setTouchHandler([rest, pressed](Widget* touched, TouchPhase phase) {
        if (phase == TouchPhase::Moved)
            return;
        const Vec2 scale = phase == TouchPhase::Began ? pressed : rest;
        touched->run(act::scaleTo(kPressTime, scale.x, scale.y));
    });
}

void BasicLayer::setSpriteShadowEffect(Sprite* sprite) {
    if (!sprite || !sprite->texture())
        return;
    const Size pixels = sprite->texture()->size();
    sprite->setProgram(
        CustomShader::getBlur(),
        {{"resolution", {pixels.width, pixels.height}}, {"blurRadius", {10}}, {"sampleNum", {5}}});
    sprite->setOpacity(kShadowOpacity);
    sprite->setBlend({BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha});
}

ImageView* BasicLayer::createMask(int zOrder, bool swallow) {
    ImageView* mask = ImageView::create(kMaskPicture, {2, 2, 2, 2});
    mask->setSize(visibleSize());
    mask->setTouchable(swallow);
    mask->setOpacity(kMaskOpacity);
    return add(mask, visibleSize().middle(), zOrder);
}

Sprite* BasicLayer::createRootBox() {
    Sprite* box = Sprite::create(kFramePicture);
    box->add(Sprite::create(kFrameTopPicture), {kFrameMiddleX, 555});
    return box;
}

Sprite* BasicLayer::createRootBox(float height) {
    Sprite* box = createStretched(kFramePicture, {208, 208, 216, 216}, height);
    box->add(Sprite::create(kFrameTopPicture), {kFrameMiddleX, height - 25.5f})->setAnchor({0.5f, 1});
    return box;
}

Sprite* BasicLayer::createTextBox(float height) {
    return createStretched(kTextBoxPicture, {170, 66, 176, 68}, height);
}

Timeline* BasicLayer::createTimeline(SceneFile id) {
    return AssetsMgr::getInstance()->createAnim(id);
}

Node* BasicLayer::addLoopActionByCsb(SceneFile id, Node* parent, Vec2 position) {
    if (!parent)
        return nullptr;
    Node* node = parent->add(createNode(id), position);
    runLoopActionByCsb(node, id);
    return node;
}

void BasicLayer::runLoopActionByCsb(Node* node, SceneFile id, std::string_view animation) {
    playLooped(node, createTimeline(id), animation);
}

void BasicLayer::runLoopActionByCsb(Node* node, SceneFile id, int firstFrame, int lastFrame) {
    playLooped(node, createTimeline(id), firstFrame, lastFrame);
}

void BasicLayer::runOnceActionByCsb(Node* node, SceneFile id, Callback onEnd) {
    runOnceActionByCsb(node, id, {}, std::move(onEnd));
}

void BasicLayer::runOnceActionByCsb(Node* node, SceneFile id, std::string_view animation, Callback onEnd) {
    playOnce(node, createTimeline(id), animation, std::move(onEnd));
}

void BasicLayer::runOnceActionByCsb(Node* node, SceneFile id, int firstFrame, int lastFrame, Callback onEnd) {
    playOnce(node, createTimeline(id), firstFrame, lastFrame, std::move(onEnd));
}
