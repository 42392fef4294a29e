#include "framework/ui/BasicDialog.h"

#include "app/LayerMgr.h"
#include "app/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/text/BitmapLabel.h"
#include "framework/helper/TextUtils.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/Motions.h"
#include "framework/ui/MySprite.h"

using namespace engine;

namespace {

constexpr char kShopButtonAnimation[] = "anim/btn_shop.csb";
constexpr char kShopCrestPicture[] = "img/common/shop_crest.png";
constexpr char kShopLightPicture[] = "img/common/enter_shop_btn_light.png";
constexpr char kCoinBarPicture[] = "img/common/enter_shop_jbk_1.png";
constexpr char kCoinPicture[] = "img/common/enter_shop_jb0.png";
constexpr char kPlusPicture[] = "img/common/enter_shop_jbk_2.png";

// The room between the coin and the plus sign.
constexpr int kBehindFrame = -1;
constexpr float kCoinLabelWidth = 112;

} // namespace

BasicDialog::~BasicDialog() = default;

void BasicDialog::show() {
    LayerMgr::getInstance()->show(this);
}

void BasicDialog::close() {
    LayerMgr::getInstance()->close(this);
}

std::string BasicDialog::path(std::string_view fileName) const {
    return pathPrefix_ + std::string(fileName);
}

void BasicDialog::bindCsb(SceneFile id) {
    createMask(0, false);
    initWithAssetsId(id, false);
    if (rootNode_)
        rootNode_->run(popIn());
}

Node* BasicDialog::createPanel() {
    createMask(0, false);
    Node* panel = add(Node::create(), visibleSize().middle());
    panel->run(popIn());
    return panel;
}

Node* BasicDialog::createFramedPanel(Node* frame, float frameY, std::string_view titlePicture, float titleY) {
    Node* panel = createPanel();
    panel->add(frame, {0, frameY});
    panel->add(Sprite::create(titlePicture), {0, titleY});
    return panel;
}

void BasicDialog::createShopBtn(Node* parent, float y) {
    parent->add(Sprite::create(kShopCrestPicture), {0, y - 24}, kBehindFrame);
    addShopButton(parent, {-210, y});
    addCoinBar(parent, {184, y});
}

void BasicDialog::addShopButton(Node* parent, Vec2 position) {
    if (auto* button = parent->add(AnimateCsb::create(kShopButtonAnimation), position))
        button->play(true);

    auto* area = MySprite::createEmpty(
        {188, 161}, [this](Node* sender) { onOpenShop(sender); }, EClickEffect::None);
    area->setOpacity(0);
    area->setTag(kShopButtonTag);
    area->add(Sprite::create(kShopLightPicture), {114, 44.5f})->run(act::forever(act::rotateBy(3, 365)));
    parent->add(area, position);
}

void BasicDialog::addCoinBar(Node* parent, Vec2 position) {
    auto* bar = MySprite::createWithSpriteFrameName(
        kCoinBarPicture, [this](Node* sender) { onOpenShop(sender); }, EClickEffect::None);
    if (!bar)
        return;
    bar->setTag(kCoinBarTag);
    coinIcon_ = bar->add(Sprite::create(kCoinPicture), {37, 40});
    bar->add(Sprite::create(kPlusPicture), {213, 40});
    coinLabel_ = bar->add(BitmapLabel::create(font::coins, splitNumber()), {125, 40});
    if (coinLabel_) {
        coinLabel_->setMaxWidth(kCoinLabelWidth);
        // A dialog may stay open beneath the shop.
        coinLabel_->observe(notice::hideShopLayer,
                            [label = coinLabel_](Object*) { label->setText(splitNumber()); });
    }
    parent->add(bar, position);
}
