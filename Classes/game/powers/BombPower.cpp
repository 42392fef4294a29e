/*
 * Turns a touch on the bomb into a drag that is announced by notices. Lifting raises the whole
 * node and sets dragging_, moving shifts it by the touch's steps, and release posts bombTouchEnd
 * but leaves dragging_ set until an answer comes. On bombPlayOrigin the node glides back and may
 * be lifted again; on bombPlayBomb it plays an explosion whose named events clear the cells,
 * change the sounds and close the power. The fuse sound loops from init until the blast or the
 * exit.
 */
#include "game/powers/BombPower.h"

#include "app/GameData.h"
#include "app/Notifications.h"
#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/Motions.h"
#include "game/GameLayerData.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kRangeTag = 1000;
constexpr int kBombTag = 1001;
constexpr char kExplosion[] = "anim/bomb_03.csb";
// Clear of the finger.
constexpr float kLiftHeight = 250;

} // namespace

BombPower* BombPower::create() {
    return engine::create<BombPower>();
}

bool BombPower::init() {
    if (!AssetsMgr::getInstance()->createNodes(SceneFile::Bomb, this))
        return false;
    range_ = getChildByTag(kRangeTag);
    bomb_ = getChildByTag(kBombTag);
    if (!range_ || !bomb_)
        return false;
    range_->setVisible(false);
    // It starts at a tenth of its size for onEnter to pop it to 1.2 and settle it at 1.1.
    bomb_->setScale(0.1f);

    initTouchListener();
    observe(notice::bombPlayBomb, &BombPower::onPlayBombAnim);
    observe(notice::bombPlayOrigin, &BombPower::onPlayOriginAnim);
    fuseSound_ = AssetsMgr::getInstance()->playEffect(Sound::BombFuse, true);
    return true;
}

void BombPower::onEnter() {
    Node::onEnter();
    bomb_->run(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.1f, 1.1f)));
}

void BombPower::onExit() {
    stopFuse();
    stopObservingAll();
    Node::onExit();
}

// The handle is swapped for kNotPlaying on the way out, so the blast and the later onExit can both
// call this without stopping an old handle twice.
void BombPower::stopFuse() {
    AssetsMgr::getInstance()->stopEffect(std::exchange(fuseSound_, AssetsMgr::kNotPlaying));
}

void BombPower::initTouchListener() {
    TouchListener* listener = bomb_->addTouchListener();
    listener->swallows = true;
    listener->began = [this](Touch& touch) {
        // A touch is refused until the glide back has ended; otherwise lift would store a point in
        // mid-air as the place to return to.
        if (dragging_ || !bomb_->containsWorldPoint(touch.location))
            return false;
        lift();
        return true;
    };
    listener->moved = [this](Touch& touch) { follow(touch); };
    listener->ended = listener->cancelled = [this](Touch&) { letGo(); };
}

void BombPower::lift() {
    dragging_ = true;
    returnPosition_ = position();
    const Vec2 lifted = returnPosition_ + Vec2(0, kLiftHeight);
    // The report waits for the end of the rise, so that listeners read the lifted position.
    run(sequence(moveTo(0.02f, lifted), place(lifted),
                 call([this] { notifications().post(notice::bombTouchMove, this); })));
    playBombRangeAnim(true);
    GameData::getInstance()->setPowerOprateState(true);
}

void BombPower::follow(const Touch& touch) {
    setPosition(position() + touch.delta());
    notifications().post(notice::bombTouchMove, this);
}

void BombPower::letGo() {
    // A lift that outlasted a quick tap would mark the board with no finger down.
    stopAllActions();
    playBombRangeAnim(false);
    GameData::getInstance()->setPowerOprateState(false);
    notifications().post(notice::bombTouchEnd, this);
}

void BombPower::playBombRangeAnim(bool on) {
    range_->setVisible(on);
    range_->stopAllActions();
    if (on)
        range_->run(glow(0.5f, 150, 250));
}

void BombPower::onPlayOriginAnim() {
    run(sequence(moveTo(0.2f, returnPosition_), call([this] { dragging_ = false; })));
}

void BombPower::onPlayBombAnim() {
    AnimateCsb* explosion = AnimateCsb::create(kExplosion);
    // Without the animation no event would come to clear the cells or close the power. The bomb
    // goes back unspent, since powerBombUsed has not been posted yet.
    if (!explosion)
        return onPlayOriginAnim();
    GameData::getInstance()->setPowerOprateState(true);
    bomb_->setVisible(false);

    Node* screen = GameLayerData::getIntance()->effectLayer();
    screen->add(explosion, screen->toLocal(worldPosition()), zorder::effect);
    explosion->setAutoRemove();
    explosion->setEventCallFunc(AnimateCsb::NameCallback(
        guarded(this, [this](const std::string& event) { onExplosionEvent(event); })));
    explosion->play(false);
    // This has to precede the blast: the button charges on bombClearCells only after this notice.
    notifications().post(notice::powerBombUsed);
}

void BombPower::onExplosionEvent(const std::string& event) {
    if (event == "star") {
        notifications().post(notice::bombClearCells, this);
    } else if (event == "voice") {
        stopFuse();
        AssetsMgr::getInstance()->playEffect(Sound::BombBlast);
        AssetsMgr::getInstance()->playEffect(Sound::BombDebris);
    } else if (event == "end") {
        notifications().post(notice::powerBombClose);
    }
}
