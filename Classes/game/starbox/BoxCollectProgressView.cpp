/*
 * Flies collected stars into a bar and opens a box when the bar is full, while the stored counts
 * run ahead of what is seen. onAddCollectStar stores a star and pays a filled box at once;
 * onStartCollectStar launches the flights, and after the last landing addStep fills the bar.
 * boxes_ queues the drawn boxes: the front one is on show, and new stars count toward the back
 * one. animating_ allows one fill or opening at a time, and waitingSteps_ holds the stars that
 * land meanwhile.
 */
#include "game/starbox/BoxCollectProgressView.h"

#include "app/GameData.h"
#include "app/Notifications.h"
#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Numbers.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/DialogParts.h"
#include "game/starbox/BoxCollectProgressTip.h"

#include <algorithm>

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kBoxPicture[] = "img/game/rotate/box.png";
constexpr char kBarPicture[] = "img/game/rotate/strip_bottom.png";
constexpr char kFillPicture[] = "img/game/rotate/strip.png";
constexpr char kDividerPicture[] = "img/game/rotate/strip_line.png";
constexpr char kStarPicture[] = "img/game/rotate/stars.png";

constexpr char kBoxGlow[] = "anim/boxlight_2.csb";
constexpr char kBoxOpening[] = "anim/box_2.csb";
constexpr char kBarGlow[] = "anim/bar_light.csb";
constexpr char kBarFlash[] = "anim/bar_light2.csb";
constexpr char kBoxSparks[] = "particle/particle_boxlight_1.plist";
constexpr char kBarSparks[] = "particle/particle_barlight_1.plist";
constexpr char kStarTrail[] = "particle/starsmove.plist";

constexpr char kFlashName[] = "bar_light2";
constexpr char kFollowTimer[] = "follow_fill";

constexpr Size kBarSize{600, 26};
constexpr float kBarMiddleY = kBarSize.height / 2;
const Vec2 kBoxPlace{303, 0};

constexpr int kFillZ = 1;
constexpr int kDividerZ = 3;
constexpr int kBarLightZ = 4;
constexpr int kFlashZ = 10000;

constexpr float kFlightTime = 1.5f;
constexpr float kFillTimePerStar = 0.2f;
constexpr int kLastCollectNote = 5;

// An effect whose file is missing still has to carry the nodes that are placed on it.
Node* orEmpty(Node* effect) {
    return effect ? effect : Node::create();
}

Node* createLoop(const char* path) {
    AnimateCsb* loop = AnimateCsb::create(path);
    if (loop)
        loop->play(true);
    return orEmpty(loop);
}

// The star and its trail both run this with the same curve and delay, which keeps them together in
// flight.
Action* starFlight(const Bezier& curve) {
    return together(easeOut(0.8f, bezierTo(kFlightTime, curve)), rotateBy(kFlightTime, 365));
}

void addTrail(Node* scene, Vec2 start, float delay, const Bezier& curve) {
    ParticleSystem* trail = scene->add(ParticleSystem::create(kStarTrail), start, zorder::flight);
    if (!trail)
        return;
    trail->setRemovesWhenDone(true);
    trail->run(sequence(wait(delay), starFlight(curve), call([trail] { trail->stopEmitting(); })));
}

} // namespace

bool BoxCollectProgressView::init() {
    GameData* data = GameData::getInstance();
    box_ = PowerBoxMgr::getInstance()->getPowerBoxInfo(data->getUsedPowerBoxId());
    boxes_ = {box_};
    // A negative stored count is shown as an empty bar. This must be set before addBar, which
    // places the light by it.
    starsShown_ = std::max(data->getStarNum(), 0);
    if (!addBox())
        return false;
    addBar();

    observe(notice::addCollectStar, &BoxCollectProgressView::onAddCollectStar);
    observe(notice::startCollectStar, &BoxCollectProgressView::onStartCollectStar);
    observe(notice::touchBegin, &BoxCollectProgressView::onGlobalTouchBegin);
    observe(notice::toturialFinish, &BoxCollectProgressView::onToturialFinishNotified);
    return true;
}

void BoxCollectProgressView::onExit() {
    stopObservingAll();
    stopAllActions();
    unscheduleAll();
    Node::onExit();
}

bool BoxCollectProgressView::addBox() {
    Node* light = add(orEmpty(ParticleSystem::create(kBoxSparks)), kBoxPlace, 1);
    light->addChild(createLoop(kBoxGlow), -1);

    boxButton_ = MySprite::createEmpty(
        {100, 100}, [this](Node*) { onBoxClicked(); }, EClickEffect::Shrink);
    light->addChild(boxButton_);
    addCentered(boxButton_, kBoxPicture);
    tip_ = boxButton_->add(engine::create<BoxCollectProgressTip>(), boxButton_->size().middle());
    return tip_ != nullptr;
}

void BoxCollectProgressView::addBar() {
    bar_ = add(NineSlice::createAround(kBarPicture, {27, 11, 1, 1}), {-38, 0});
    bar_->setSize(kBarSize);
    fill_ = bar_->add(ProgressNode::createBar(Sprite::create(kFillPicture), {0, 0.5f}, {1, 0}),
                      kBarSize.middle(), kFillZ);

    barLight_ = bar_->add(createLoop(kBarGlow), {xOfStars(starsShown_), kBarMiddleY}, kBarLightZ);
    barLight_->setVisible(starsShown_ > 0);
    if (ParticleSystem* sparks = barLight_->add(ParticleSystem::create(kBarSparks), {0, 0})) {
        sparks->setScale(0.8f);
        sparks->setRemovesWhenDone(true);
    }
}

// With 10 stars needed, 3 give 600 * 3 / 10 = 180, and 12 are held at the bar's end, 600. A box
// must need at least one star, as the need is the divisor.
float BoxCollectProgressView::xOfStars(int stars) const {
    return kBarSize.width * std::min(stars, box_.starsNeeded) / box_.starsNeeded;
}

void BoxCollectProgressView::updateView() {
    // The dividers depend on the box, so the old ones go first. A box of 5 stars gets 4, at 120,
    // 240, 360 and 480.
    for (Node* divider : std::exchange(dividers_, {}))
        divider->removeFromParent();
    for (int i = 1; i < box_.starsNeeded; ++i)
        dividers_.push_back(
            bar_->add(Sprite::create(kDividerPicture), {xOfStars(i), kBarMiddleY}, kDividerZ));
    fill_->setPercent(100 * xOfStars(starsShown_) / kBarSize.width);
}

void BoxCollectProgressView::gameStart() {
    GameData* data = GameData::getInstance();
    updateView();
    // A box that is filling or open at a replay has been paid out already.
    if (!animating_ && starsShown_ >= box_.starsNeeded) {
        // With 23 stars shown and 10 needed, the box is paid twice and 3 stars are left to wait
        // for the next box.
        addPower(box_, starsShown_ / box_.starsNeeded);
        waitingSteps_ = starsShown_ % box_.starsNeeded;
        data->setStarNum(waitingSteps_);
        boxes_.push_back(PowerBoxMgr::getInstance()->getRandomPowerBoxInfo());
        // The box just drawn may need no more than those left over, in which case it is paid now
        // too.
        settleStars();
        playOpenBoxAnim();
    }
    if (data->getIsToturialGuided())
        showBubbleAfter(0.8f);
}

void BoxCollectProgressView::addPower(const PowerBoxInfo& box, int times) {
    GameData* data = GameData::getInstance();
    // A negative stored count is taken as zero, so the prize is never swallowed by it.
    const auto raised = [won = times * box.count](int owned) {
        return saturatingAdd(std::max(owned, 0), won);
    };
    switch (box.power) {
    case BoxPower::Rotate: return data->setRotateNum(raised(data->getRotateNum()));
    case BoxPower::Bomb: return data->setBombNum(raised(data->getBombNum()));
    case BoxPower::Refresh: return data->setRefreshNum(raised(data->getRefreshNum()));
    }
}

void BoxCollectProgressView::onAddCollectStar(Object* payload) {
    const auto* star = dynamic_cast<Node*>(payload);
    if (!star)
        return;
    // A star without a parent has no place on the screen; the zero point marks it for
    // playFlyStarAnim, which counts it as landed at once.
    starStarts_.push_back(star->parent() ? star->worldPosition() : Vec2{0, 0});
    // Stars are counted here and not at launch, so one that lands at once during the launch cannot
    // end the batch while others have yet to fly.
    ++starsInFlight_;

    GameData* data = GameData::getInstance();
    data->setStarNum(saturatingAdd(std::max(data->getStarNum(), 0), 1));
    settleStars();
}

// Pays each box that the stored stars fill and draws the next, in the frame that clears the stars: a close
// while the bar still fills, or the box opens, takes nothing from the player. The stars after that count
// toward the box drawn.
void BoxCollectProgressView::settleStars() {
    GameData* data = GameData::getInstance();
    // The newest box is tested, not the one on show. With 12 stars stored and 10 needed, it is
    // paid, and the 2 left are tested against the next one drawn. The loop ends because a box
    // takes at least one star.
    while (data->getStarNum() >= boxes_.back().starsNeeded) {
        addPower(boxes_.back(), 1);
        data->addStarNum(-boxes_.back().starsNeeded);
        boxes_.push_back(PowerBoxMgr::getInstance()->getRandomPowerBoxInfo());
    }
}

void BoxCollectProgressView::onStartCollectStar() {
    for (int i = 0; i < std::ssize(starStarts_); ++i)
        playFlyStarAnim(i);
    starStarts_.clear();
}

void BoxCollectProgressView::playFlyStarAnim(int index) {
    const Vec2 start = starStarts_[index];
    // With no place to fly from it must still arrive, or its batch would never end.
    if (start == Vec2{0, 0})
        return onStarArrived();

    const float left = 50.0f * Random::between(1, 5);
    const float right = 100.0f * Random::between(1, 5);
    // Both control points lie 250 below the start, one to the left and one to the right, so the
    // star dips before it makes for the bar. The goal is where the light stands at launch; the
    // flight does not track it afterwards.
    const Bezier curve{start + Vec2{-left, -250}, start + Vec2{right, -250}, barLight_->worldPosition()};
    // Stars leave a tenth of a second apart in the order they were collected, the fourth after 0.3
    // seconds.
    const float delay = 0.1f * index;

    Scene* scene = stage().scene();
    addTrail(scene, start, delay, curve);
    // The star belongs to the scene and may outlast this node, so its arrival is wrapped in
    // guarded.
    scene->add(Sprite::create(kStarPicture), start, zorder::flight)
        ->run(sequence(wait(delay), starFlight(curve), call(guarded(this, [this] { onStarArrived(); })),
                       removeSelf()));
}

void BoxCollectProgressView::onStarArrived() {
    ++arrivals_;
    // The sound moves on with each arrival of the batch and stays the same from the fifth on.
    AssetsMgr::getInstance()->playEffect(assetAfter(Sound::Collect1, std::min(arrivals_, kLastCollectNote)));
    if (--starsInFlight_ > 0)
        return;
    // The tally is taken and reset now, not after the pause, so stars that land during the pause
    // are counted in their own batch.
    run(sequence(wait(0.3f), call([this, stars = std::exchange(arrivals_, 0)] { addStep(stars); })));
    flashBarLight();
}

void BoxCollectProgressView::flashBarLight() {
    barLight_->setVisible(true);
    if (Node* earlier = barLight_->getChildByName(kFlashName))
        earlier->removeFromParent();
    if (AnimateCsb* flash = barLight_->add(AnimateCsb::create(kBarFlash), {0, 0}, kFlashZ)) {
        flash->setName(kFlashName);
        flash->setAutoRemove();
        flash->play(false);
    }
}

// While a fill or an opening runs, new stars only join waitingSteps_, and takeWaitingSteps picks
// them up when it ends.
void BoxCollectProgressView::addStep(int stars) {
    waitingSteps_ += stars;
    if (animating_)
        return;
    animating_ = true;
    // With 7 of 10 shown and 5 arriving, 3 are taken and fill the bar in 0.6 seconds, and 2 wait
    // for the next box.
    const int taken = std::min(waitingSteps_, box_.starsNeeded - starsShown_);
    waitingSteps_ -= taken;
    starsShown_ += taken;

    fill_->stopAllActions();
    fill_->run(sequence(progressTo(kFillTimePerStar * taken, 100.0f * starsShown_ / box_.starsNeeded),
                        call([this] { onFillArrived(); })));
    barLight_->setVisible(true);
    const auto follow = [this](float) { barLight_->setX(kBarSize.width * fill_->percent() / 100); };
    every(0.01f, kFollowTimer, follow, 0.05f);
}

void BoxCollectProgressView::onFillArrived() {
    unschedule(kFollowTimer);
    // The timer's last tick can fall short of the end of the fill, so the light is set to its
    // exact place.
    barLight_->setX(xOfStars(starsShown_));
    if (starsShown_ >= box_.starsNeeded)
        playOpenBoxAnim();
    else
        takeWaitingSteps();
}

void BoxCollectProgressView::takeWaitingSteps() {
    // The flag has to drop first, or addStep would only put the stars back to wait.
    animating_ = false;
    // The count is emptied before the call because addStep adds its argument to it; 2 waiting
    // stars would otherwise become 4.
    if (waitingSteps_ > 0)
        addStep(std::exchange(waitingSteps_, 0));
}

void BoxCollectProgressView::playOpenBoxAnim() {
    animating_ = true;
    tip_->hide();
    // The button is the payload of flyGold, and its tag carries the power won. It is set while
    // box_ is still the box being opened.
    boxButton_->setTag(static_cast<int>(box_.power));
    boxButton_->setVisible(false);
    barLight_->setVisible(false);
    AssetsMgr::getInstance()->playEffect(Sound::BoxOpen);

    AnimateCsb* opening = add(AnimateCsb::create(kBoxOpening), kBoxPlace, 2);
    // With no animation there is no close event, and animating_ would hold back later stars for
    // good. The prize was already paid, so the next box simply follows.
    if (!opening)
        return startNextBox();
    opening->setEventCallFunc([this, opening](const std::string& event) {
        if (event == "gold") {
            notifications().post(notice::flyGold, boxButton_);
        } else if (event == "close") {
            opening->removeFromParent();
            startNextBox();
        }
    });
    opening->play(false);
}

void BoxCollectProgressView::startNextBox() {
    boxButton_->setVisible(true);
    barLight_->setX(0);
    starsShown_ = 0;
    // settleStars draws a new box for each one it pays, so the next is normally queued. A sole box
    // is kept and shown again, which leaves front() something to return.
    if (boxes_.size() > 1)
        boxes_.pop_front();
    box_ = boxes_.front();
    // The bar is emptied and divided for the new box before the waiting stars begin to fill it.
    updateView();
    takeWaitingSteps();
    showBubble();
}

void BoxCollectProgressView::showBubble() {
    // The numeric value of the power becomes part of the file name, so renumbering that enum would
    // change the picture.
    tip_->show(format("img/game/powers/prop%d.png", static_cast<int>(box_.power)), box_.count);
}

void BoxCollectProgressView::showBubbleAfter(float delay) {
    run(sequence(wait(delay), call([this] { showBubble(); })));
}

// The touch that presses the box has begun to hide the bubble by now.
void BoxCollectProgressView::onBoxClicked() {
    const GameData* data = GameData::getInstance();
    if (data->getCanOprate() && !data->getIsGameOver() && !tipWasOpen_)
        showBubble();
}

void BoxCollectProgressView::onGlobalTouchBegin() {
    // This is read before hiding so that a tap on the box while its bubble is open closes the
    // bubble and does not open it again.
    tipWasOpen_ = tip_->isOpen();
    tip_->hide();
}
