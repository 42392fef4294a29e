/*
 * Shows up to three views in turn on one panel: the stars, the feedback form and the thanks. Each
 * is built by beginView, which removes the one before, followed by addActionButton, which makes
 * the view's main button. stars_ holds the choice and decides in onRate1 whether the store or the
 * form comes next. The parts that change later are found again by tag or by name, so those must
 * match between the code that builds them and the code that looks them up.
 */
#include "home/RateLayer.h"

#include "app/GameData.h"
#include "engine/core/Log.h"
#include "engine/text/SystemLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/LocalString.h"
#include "framework/ui/DialogParts.h"
#include "framework/ui/NodeEffects.h"
#include "home/RateDataMgr.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

namespace {

constexpr char kTitle[] = "lan_rateus_title.png";
constexpr char kReviewHeading[] = "lan_review_title.png";
constexpr char kSendCaption[] = "lan_rate.png";
constexpr char kButtonPlate[] = "img/common/btn_play.png";

constexpr int kStarCount = 5;
// The tag carries the star's place: tag 1003 is the fourth star, and onStarClick turns it into 4
// stars.
constexpr int kFirstStarTag = 1000;
constexpr float kStarSpacing = 108;

constexpr int kReasonCount = 4;
constexpr int kReasonTagBase = 5000;
constexpr Size kRowSize{500, 83};

void addHidden(Node* parent, std::string_view picture, std::string name) {
    Sprite* sprite = addCentered(parent, picture);
    sprite->setName(std::move(name));
    sprite->setVisible(false);
}

SystemLabel* createReasonText(int reason) {
    const std::string key = format("rate_feedback_item_%d", reason);
    SystemLabel* label = createDialogText(getLocalString(key), 30, {410, kRowSize.height});
    TextStyle style = label->style();
    style.align = TextAlign::Left;
    label->setStyle(style);
    return label;
}

Node* createReasonRow(int reason) {
    Node* row = Node::create();
    row->setSize(kRowSize);
    row->setTag(kReasonTagBase + reason);
    const float middle = kRowSize.height / 2;
    row->add(Sprite::create("img/rate/choice_bottom.png"), {18, middle});
    Sprite* tick = row->add(Sprite::create("img/rate/choice_icon.png"), {18, middle});
    tick->setName("sel");
    tick->setVisible(false);
    row->add(createReasonText(reason), {90, middle});
    // Done after the parts are added, so that 18 and 90 are the left edges of the pictures and the
    // text, whatever their widths.
    for (Node* part : row->children())
        part->setAnchor({0, 0.5f});
    return row;
}

Node* createReasonList() {
    Node* list = Node::create();
    list->setSize({kRowSize.width, kRowSize.height * kReasonCount});
    list->setAnchor(kMiddle);
    // Fills the list from the top down: of its 332 units, the first row starts at 249 and the
    // fourth at 0.
    for (int reason = 1; reason <= kReasonCount; ++reason)
        list->add(createReasonRow(reason), {0, list->height() - kRowSize.height * reason});
    return list;
}

void rateInStore() {
    sendEvent("rate_done");
    GameData* data = GameData::getInstance();
    // The first rating clears a flag and the later ones are counted, so the counter does not
    // include the first.
    if (data->getIsFirstRate())
        data->setIsFirstRate(false);
    else
        data->addInAppReviewTimes(1);
    CPlatformDelegate::getInstance()->doRate(false);
    RateDataMgr::getInstance()->rate();
}

} // namespace

RateLayer::RateLayer() {
    AssetsMgr::getInstance()->toloadPlist(Sheet::Rate);
}

void RateLayer::initView() {
    panel_ = createPanel();
    addMascot(panel_->add(createRootBox(802), {0, 17}), picture::happyMascot);
    // Counted here, so a prompt opened from the settings uses up one of the day's showings too.
    RateDataMgr::getInstance()->show();
    showStarView();
}

void RateLayer::showStarView() {
    beginView("lan_rate_title.png", 230);
    for (int i = 0; i < kStarCount; ++i) {
        auto* star = MySprite::createWithSpriteFrameName(
            "img/rate/rate_stars.png", [this](Node* sender) { onStarClick(sender); }, EClickEffect::Scale);
        star->setTag(kFirstStarTag + i);
        addHidden(star, "img/rate/rate_stars_sel.png", "star");
        // The division is in whole numbers, so the middle star has offset 0 and the five stand at
        // -216, -108, 0, 108 and 216.
        view_->add(star, {kStarSpacing * (i - kStarCount / 2), 133});
    }
    Node* box = view_->add(createTextBox(200), {0, -50});
    box->add(createDialogText(getLocalString("rate_desc_init"), 38, {450, 180}), box->size().middle());

    addActionButton("img/rate/btn_icon_rate.png", [this] { onRate1(); });
    // The button carries two captions, and updateStarStatus shows one of them. It looks both up,
    // so it has to run after this.
    addHidden(actionButton_, kSendCaption, "txt");
    addCloseControl();
    stars_ = 0;
    updateStarStatus();
}

void RateLayer::showFeedbackView() {
    beginView(kReviewHeading, 246);
    Node* box = view_->add(createTextBox(350), {0, 22});
    Node* list = box->add(createReasonList(), box->size().middle());
    list->addTouchListener()->began = [this, list](Touch& touch) {
        onReasonsTouched(*list, touch.location);
        return true;
    };
    addActionButton(kSendCaption, [this] { onRate2(); });
    // Stays off until a reason is ticked.
    enableActionButton(false);
    addCloseControl();
}

void RateLayer::showThanksView() {
    beginView(kReviewHeading, 246);
    Node* box = view_->add(createTextBox(350), {0, 22});
    box->add(createDialogText(getLocalString("rate_feedback_desc_done"), 38, {500, 200}),
             box->size().middle());
    addActionButton("lan_close.png", [this] { onCanceled(); });
}

void RateLayer::beginView(std::string_view headingPicture, float headingY) {
    if (view_)
        view_->removeFromParent();
    // The footboard hangs on the panel and not on the view, so it does not go with the view. The
    // pointer is cleared because the thanks view adds no new one. actionButton_ still points into
    // the old view until addActionButton replaces it.
    if (footboard_)
        std::exchange(footboard_, nullptr)->removeFromParent();
    view_ = panel_->add(Node::create(), {0, 0});
    view_->add(Sprite::create(kTitle), {0, 342});
    view_->add(Sprite::create(headingPicture), {0, headingY});
}

void RateLayer::addActionButton(std::string_view sign, std::function<void()> action) {
    const auto onClick = [action = std::move(action)](Node*) { action(); };
    actionButton_ = view_->add(createPlateButton(kButtonPlate, sign, onClick), {0, -252});
}

void RateLayer::addCloseControl() {
    const Node* button = view_->add(createDeclineButton([this](Node*) { onCanceled(); }), {0, -435});
    footboard_ = addFootboard(panel_, button->y());
}

void RateLayer::enableActionButton(bool enabled) {
    actionButton_->setEnabled(enabled);
    kelbu::setSpriteGray(actionButton_, !enabled);
    for (const char* part : {"sign", "txt"})
        kelbu::setSpriteGray(actionButton_->find<Sprite>(part), !enabled);
}

// With no stars the button is off and shows its first sign; 1 to 4 stars switch to the send
// caption, and 5 switch back.
void RateLayer::updateStarStatus() {
    enableActionButton(stars_ != 0);
    const bool leadsToFeedback = stars_ != 0 && stars_ != kStarCount;
    actionButton_->find("sign")->setVisible(!leadsToFeedback);
    actionButton_->find("txt")->setVisible(leadsToFeedback);
}

void RateLayer::onStarClick(const Node* star) {
    stars_ = star->tag() - kFirstStarTag + 1;
    for (int i = 0; i < kStarCount; ++i)
        view_->getChildByTag(kFirstStarTag + i)->find("star")->setVisible(i < stars_);
    updateStarStatus();
}

void RateLayer::onReasonsTouched(const Node& list, Vec2 worldPoint) {
    bool anyTicked = false;
    // Goes on after the touched row, because the button depends on the ticks of all four: clearing
    // the last one turns it off again.
    for (const Node* row : list.children()) {
        Node* tick = row->find("sel");
        if (list.isShown() && row->containsWorldPoint(worldPoint))
            tick->setVisible(!tick->isVisible());
        anyTicked = anyTicked || tick->isVisible();
    }
    enableActionButton(anyTicked);
}

// The button is off at 0 stars, so stars_ is 1 to 5 here. The event is sent before the choice is
// made, so low ratings are reported as well.
void RateLayer::onRate1() {
    CPlatformDelegate::getInstance()->doEventFormat("rate_%d", stars_);
    if (stars_ < kStarCount)
        return showFeedbackView();
    rateInStore();
    close();
}
