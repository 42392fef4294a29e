/*
 * Builds a folding panel from a layout file and ties its controls to the live data. The tree is
 * built once, in buildPanel(). An edit box carries its row number as its tag: getValueType() gives
 * the value it starts with, and onTextChanged() uses the tag to write a new one back. shown_ goes
 * together with the visibility of the mask and the background, and update() turns the gradient
 * only while it is set.
 */
#include "app/TestGM.h"

#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/Notifications.h"
#include "app/StoreKeys.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFiles.h"
#include "engine/widgets/Panel.h"
#include "framework/helper/TextUtils.h"

#include <cmath>

using namespace engine;

namespace {

// A full turn of the mask's gradient takes 2 * pi / 4, about 1.6 seconds.
constexpr float kGradientRadiansPerSecond = 4;

} // namespace

TestGM* TestGM::create() {
    TestGM* panel = engine::create<TestGM>();
    panel->initView();
    return panel;
}

TestGM::TestGM() : editDelegate_([this](Node* box, const std::string& text) { onTextChanged(box, text); }) {
    touchEnabled_ = false;
}

// Runs at creation, and again on every entry into the scene.
void TestGM::initView() {
    // Later entries keep the panel already built and only switch updating on again.
    if (!rootNode_)
        buildPanel();
    setUpdating(true);
}

void TestGM::buildPanel() {
    bindNodeCsb("TestGM.csb");
    setPosition(visibleSize().middle());
    mask_ = viewNode<Panel>("mask");
    bg_ = viewNode("bg");
    // Without both parts no handler is wired and the panel stays folded, so setShown() and
    // update() never meet a null pointer.
    if (!mask_ || !bg_)
        return;

    onClick(viewNode("btn_show"), &TestGM::onShowClick);
    onClick(mask_, &TestGM::onCloseClick);
    onClick(bg_->find("ClearData"), &TestGM::onClearDataClick);
    if (Node* clearNoAd = bg_->find("ClearNoAd")) {
        onClick(clearNoAd, &TestGM::onClearNoAdClick);
        clearNoAd->setVisible(GameData::getInstance()->getIsNoAdsPurchased());
    }
    // Nothing is included, which gives a fifth box that shows 0 and changes no value.
    for (int kind = 0; kind <= static_cast<int>(GM_TEST::Nothing); ++kind)
        addEditBox(GM_TEST{kind});
    setShown(false);
}

void TestGM::onClick(Node* control, void (TestGM::*handler)()) {
    // A null control, or one that is no widget, fails the cast and is passed over.
    if (auto* widget = dynamic_cast<Widget*>(control))
        widget->setClickHandler([this, handler](Widget*) { (this->*handler)(); });
}

void TestGM::addEditBox(GM_TEST kind) {
    const int row = static_cast<int>(kind);
    // Rows lie 100 apart going down: Coins at 684, Rotate at 584, and so on to Nothing at 284.
    EditBox* box = bg_->add(EditBox::create({200, 45}, "img/common/gold_bg.png"), Vec2(354, 684 - 100 * row));
    box->setTag(row);
    box->setNumeric(true);
    // Eight digits reach 99999999 at most, which fits an int.
    box->setMaxLength(8);
    box->setFontSize(30);
    box->setTextColor({255, 236, 145});
    box->setText(std::to_string(getValueType(kind)));
    box->setDelegate(&editDelegate_);
}

void TestGM::setShown(bool shown) {
    shown_ = shown;
    mask_->setVisible(shown);
    bg_->setVisible(shown);
}

void TestGM::update(float dt) {
    if (!shown_)
        return;
    gradientAngle_ += kGradientRadiansPerSecond * dt;
    if (gradientAngle_ > 360)
        gradientAngle_ = 0;
    mask_->setGradientDirection({std::cos(gradientAngle_), std::sin(gradientAngle_)});
}

int TestGM::getValueType(GM_TEST kind) {
    switch (kind) {
    case GM_TEST::Coins: return GameShopData::getInstance()->coinNumber();
    case GM_TEST::Rotate: return GameData::getInstance()->getRotateNum();
    case GM_TEST::Refresh: return GameData::getInstance()->getRefreshNum();
    case GM_TEST::Bomb: return GameData::getInstance()->getBombNum();
    default: return 0;
    }
}

void TestGM::onTextChanged(Node* box, const std::string& text) {
    const int value = toInt(text);
    if (value < 0)
        return;
    switch (GM_TEST{box->tag()}) {
    case GM_TEST::Coins:
        GameShopData::getInstance()->setCoinNumber(value);
        notifications().post(notice::updateHomeCoin);
        break;
    case GM_TEST::Rotate: GameData::getInstance()->setRotateNum(value); break;
    case GM_TEST::Refresh: GameData::getInstance()->setRefreshNum(value); break;
    case GM_TEST::Bomb: GameData::getInstance()->setBombNum(value); break;
    default: break;
    }
}

void TestGM::onClearDataClick() {
    // Both wipes come before the quit. Of the save files, only the classic game's is removed here.
    saves().remove(savefile::classicGame);
    store().clear();
    stage().quit();
}
