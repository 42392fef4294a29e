/*
 * Plays the result of a solved level and answers its buttons. The level and its coins are recorded
 * first by recordSolvedLevel; the animation only shows what is already stored. runAnim takes the
 * board, chapter bar and coin box out of the level screen, so all three must be set before it.
 * From there two chains run side by side: the shrinking board ends in updateProgress, and the
 * timeline's "addcoin" event sends off the coins, whose timer counts up the balance. Since the
 * store has moved on by then, the board's tag is what tells which level was finished.
 */
#include "jigsaw/JigsawGameOver.h"

#include "activity/ActivityConfigMgr.h"
#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/SceneManager.h"
#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/Timeline.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/LocalString.h"
#include "framework/ui/LabelAtlasEx.h"
#include "framework/ui/Motions.h"
#include "jigsaw/JigsawChapterBar.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameData.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kReward = 5;
// Also sets the length of the count-up, at a tenth of a second for each coin.
constexpr int kFlyingCoins = 5;
constexpr char kEventPrefix[] = "jigsawScene_SM_";
constexpr char kCountTimer[] = "__addUserCoin__";
constexpr int kAdoptedZ = 100;
constexpr float kFramedSide = 300;

void backToMap() {
    SceneManager::getInstance()->replaceScene(eSceneType::JigsawMap, true);
}

// The node keeps its place on the screen.
void adopt(Node* parent, Node* node) {
    // The new position is worked out before add is entered, while the node still has its old
    // parent; afterwards its world position would be a different one.
    parent->add(node, parent->toLocal(node->worldPosition()), kAdoptedZ);
}

// A coin bounces where it was paid, waits for its turn and swings up into the coin box.
Action* coinFlight(int turn, Vec2 start, Vec2 end) {
    // The two control points lie on opposite sides of the start, 50 to 250 to the left and 100 to
    // 500 to the right, so the coins spread out before they meet at the box.
    const Vec2 control1{start.x - 50 * Random::between(1, 5), start.y};
    const Vec2 control2{start.x + 100 * Random::between(1, 5), start.y};
    const Vec2 scatter{Random::between(-50, 50), Random::between(-15, 15)};
    // Turn 0 takes 0.28 + 0.47 + 0.75 + 1.3 = 2.8 seconds. Each later turn waits 0.05 less, so
    // turn 4 lands first, after 2.6.
    return sequence(jumpBy(0.28f, scatter / 2.0f, 50), jumpBy(0.47f, scatter, 12, 2),
                    together(jumpBy(0.2f, scatter / 4.0f, 2, 2), wait((15 - turn) * 0.05f)),
                    bezierTo(1.3f, {control1, control2, end}), removeSelf());
}

} // namespace

// The coins are paid in the frame that records the level, so that the two are committed together.
void JigsawGameOver::recordSolvedLevel() {
    JigsawGameData::getInstance()->changeNextLevel();
    sendEvent(format("%scoinCount_%d", kEventPrefix, kReward));
    GameShopData::getInstance()->addCoinNumber(kReward);
}

void JigsawGameOver::initView() {
    if (!GameData::getInstance()->getIsFirstOpen())
        ActivityConfigMgr::getInstance()->download();
    createMask(0, false);
    initWithAssetsId(SceneFile::JigsawOver, false);
    // The strip begins at '/', the character just before '0', so the label shows the strip's first
    // picture and then the reward.
    if (Node* amount = viewNode("center/text_gold"))
        amount->addChild(
            LabelAtlasEx::create(format("/%d", kReward), "img/jigsaw_over/number.png", 24, 34, '/'));
}

void JigsawGameOver::runAnim() {
    Timeline* timeline = createTimeline(SceneFile::JigsawOver);
    if (!rootNode_ || !timeline) {
        // Without a timeline onAnimEnded would not be called, so the block on touches is ended
        // here before leaving for the map.
        notifications().post(JigsawEvent::TOUCH_ENABLED, this);
        delayTodo(0, backToMap);
        return;
    }
    rootNode_->stopAllActions();
    // Both handlers are in place before play, so that no event of the timeline is missed.
    timeline->setEventHandler(
        guarded(this, [this](const FrameEvent& frame) { onFrameEventCallFunc(frame); }));
    timeline->setEndHandler(guarded(this, [this] { onAnimEnded(); }));
    rootNode_->run(timeline);
    timeline->play(false);

    frameBoard();
    adopt(this, progress_);
    adopt(this, goldNode_);
    AssetsMgr::getInstance()->playEffect(Sound::LevelUp);
}

void JigsawGameOver::frameBoard() {
    adopt(viewNode("center/board"), gameBoard_);
    // The longer side becomes 300: a board of 600 by 450 is scaled by 0.5 to 300 by 225.
    const float scale = kFramedSide / std::max(gameBoard_->width(), gameBoard_->height());
    gameBoard_->run(
        sequence(together(moveTo(0.55f, {0, 0}), scaleTo(0.55f, scale)), call([this] { updateProgress(); })));
}

void JigsawGameOver::onFrameEventCallFunc(const FrameEvent& frame) {
    if (frame.name == "addcoin")
        doFlyCoinAnim(viewNode("center/icon_gold"), kFlyingCoins);
}

void JigsawGameOver::onAnimEnded() {
    viewNode("center/win/img_light")->run(spin(4.5f));
    notifications().post(JigsawEvent::TOUCH_ENABLED, this);
}

void JigsawGameOver::updateProgress() {
    const JigsawGameData* data = JigsawGameData::getInstance();
    // The current level is already the next one, so its place counts the finished levels of the
    // chapter. If a chapter had 10 levels, level 14 would give 13 % 10 = 3.
    const int place = (data->getCurLevel() - 1) % JigsawGameData::kLevelsPerChapter;
    // The bar moves only when the player's current level is also the record. Place 0 starts a new
    // chapter, while the bar still shows the old one.
    if (data->getCurLevel() != data->getRecordLevel() || place == 0)
        return;
    Node* bar = progress_->find("bar");
    const float from = bar->width();
    const float to = JigsawChapterBar::kMarkDistance * place;
    bar->run(tween(0.5f, [=](float t) {
        bar->setSize({from + (to - from) * t, JigsawChapterBar::kHeight});
    }));
    // The mark appears as the bar's half second of growth ends.
    progress_->getChildByTag(JigsawChapterBar::kFirstMarkTag + place)->run(sequence(wait(0.5f), show()));
}

void JigsawGameOver::doFlyCoinAnim(const Node* icon, int count) {
    if (!icon)
        return;
    AssetsMgr::getInstance()->playEffect(Sound::Coins);

    const Vec2 start = toLocal(icon->worldPosition());
    const Vec2 end = toLocal(goldNode_->find("icon")->worldPosition());
    for (int i = 0; i < count; ++i)
        add(Sprite::create(icon->pictureName()), start, zorder::flight)->run(coinFlight(i, start, end));
    // Counting starts at 2.3 seconds and, with five coins, lasts 0.5, so it ends at 2.8 as the
    // last coin lands.
    after(2.3f, kCountTimer, [this, count] { updateUserCoin(count * 0.1f); });
}

void JigsawGameOver::updateUserCoin(float duration) {
    auto* label = goldNode_->find<LabelAtlasEx>("text");
    if (!label)
        return;
    const unsigned ticking = AssetsMgr::getInstance()->playEffect(Sound::CountUp);
    // The number strip has no minus sign.
    const int balance = std::max(0, GameShopData::getInstance()->coinNumber());
    // A long count is left to the label. A shorter one, such as the 0.5 seconds for five coins, is
    // chained to a call that stops the sound together with the digits.
    if (duration >= 1) {
        label->runTo(duration, balance);
        return;
    }
    // Ends a count still running, which would otherwise write to the same label.
    label->stopAllActions();
    label->run(sequence(label->createRunAction(duration, balance),
                        call([ticking] { AssetsMgr::getInstance()->stopEffect(ticking); })));
}

void JigsawGameOver::onBtnClicked(Node* sender) {
    switch (sender->tag()) {
    case kContinueTag: answerClick("continue", false, [this] { playOn(); }); break;
    case kShareTag: answerClick("share", true, [this] { onShareClicked(); }); break;
    case kBackTag: answerClick("back", true, backToMap); break;
    }
}

void JigsawGameOver::answerClick(const char* button, bool withLevel, const std::function<void()>& act) const {
    // Read before act, which may replace the scene.
    const int level = gameBoard_->tag();
    sendEvent(format("%s_%sBtn_click", kEventPrefix, button));
    if (withLevel)
        sendEvent(format("%s_%sBtn_level_%d", kEventPrefix, button, level));
    act();
    if (level == 1 && isToturial_)
        sendEvent(format("jigsaw_novice_level1_SM_%s", button));
}

void JigsawGameOver::playOn() const {
    const JigsawGameData* data = JigsawGameData::getInstance();
    // If the current level still equals the board's tag, recording the level did not move the
    // player on, and the map is shown. With tag 7 and current level 8, the game scene opens unless
    // the record stands at the lock level.
    const bool hasNextLevel = data->getCurLevel() != gameBoard_->tag();
    if (hasNextLevel && data->getRecordLevel() != data->getLockLevel())
        SceneManager::getInstance()->replaceScene(eSceneType::JigsawGame, false);
    else
        backToMap();
}

void JigsawGameOver::onShareClicked() {
    CPlatformDelegate::getInstance()->doShareText(getLocalString("share_google"));
}
