/*
 * Flies collected items across the game screen to their goal on the event's top node, and plays
 * the reactions of blocks that are hit. A collect method turns its start and goal into the
 * screen's space, adds a picture or a particle trail there, and runs one sequence on it: a
 * staggered wait, the flight, then `arrival`, which posts the update of the goal. Without the
 * event's screen or the thing to fly, the method returns early and no update is posted.
 * `staggerIndex_` is read while a sequence is built, so it must be set before the call.
 */
#include "activity/play/ActivityAnimation.h"

#include "activity/play/ActivityGameTopNode.h"
#include "app/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/core/Instance.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/CSBManager.h"
#include "framework/helper/QxInfo.h"
#include "game/GameLayer.h"
#include "game/GameLayerData.h"
#include "game/board/BoardMasks.h"
#include "game/pieces/GameRes.h"

#include <cmath>
#include <optional>

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kBubbleBurst[] = "anim/blast_bubble.csb";
constexpr char kBubbleSpray[] = "particle/events_bubble_blast.plist";
constexpr char kBubbleTrail[] = "particle/events_bubble_collect.plist";

constexpr int kFlightZOrder = 201;
constexpr float kStagger = 0.05f;
constexpr int kArrivalNotes = 6;
// Of the icons on the bar.
constexpr float kLandingScale = 0.88f;

// A way across the game screen, in that screen's space.
struct Route {
    Node* screen;
    Vec2 start;
    Vec2 goal;
};

GameLayer* eventScreen() {
    GameLayer* screen = GameLayerData::getIntance()->getGameLayer();
    return screen && screen->getActivityGameTopNode() ? screen : nullptr;
}

// `from` is in world space, as is the target's position; both are converted here.
std::optional<Route> routeToGoal(Vec2 from, int code) {
    GameLayer* screen = eventScreen();
    if (!screen)
        return std::nullopt;
    return Route{screen, screen->toLocal(from),
                 screen->toLocal(screen->getActivityGameTopNode()->getTargetPosition(code))};
}

// Null without the route or the item's picture.
Sprite* addItem(const std::optional<Route>& route, int code) {
    SpriteFrame* frame = route ? GameRes::target_frame(code) : nullptr;
    return frame ? route->screen->add(Sprite::create(frame), route->start, kFlightZOrder) : nullptr;
}

// The curve dips 200 below the start and swings towards the middle of the board: from (100, 600)
// in column 0 it is drawn by (100, 400) and (280, 400). The easing covers the path, not the
// scaling.
Action* swingToGoal(const Route& route, int col) {
    const Vec2 dip = route.start + Vec2{0, -200};
    const Vec2 swing = dip + Vec2{col < kBoardSide / 2 ? 180 : -180, 0};
    return together(eased(Ease::SineIn, bezierTo(0.8f, {dip, swing, route.goal})),
                    scaleTo(0.8f, kLandingScale));
}

ParticleSystem* addParticles(Node* screen, const char* file, Vec2 position, int zOrder) {
    ParticleSystem* particles = screen->add(ParticleSystem::create(file), position, zOrder);
    if (particles)
        particles->setRemovesWhenDone(true);
    return particles;
}

} // namespace

ActivityAnimation* ActivityAnimation::getInstance() {
    return instance<ActivityAnimation>();
}

// Index 0 starts at once, index 3 after 0.15 s.
float ActivityAnimation::staggerDelay() const {
    return kStagger * static_cast<float>(staggerIndex_);
}

// The note is picked now, not on landing, and the notes repeat after six: index 7 plays the same
// one as index 1. `goal` lives only as long as the call, so an observer must not keep its pointer.
Action* ActivityAnimation::arrival(int code) const {
    return call([code, note = assetAfter(Sound::Collect1, staggerIndex_ % kArrivalNotes)] {
        AssetsMgr::getInstance()->playEffect(note);
        QxInfo goal(code);
        notifications().post(notice::eventTargetUpdate, &goal);
    });
}

void ActivityAnimation::playCollectCoinAnim(Vec2 from, int code) {
    const auto route = routeToGoal(from, code);
    Sprite* item = addItem(route, code);
    if (!item)
        return;
    item->setScale(0.825f);
    // `arrival` must come before `removeSelf`, since the sequence runs on the item that is
    // removed. At index 2 the item lands after 0.1 + 0.2 + 0.2 + 0.5 + 0.3 = 1.3 s.
    item->run(sequence(wait(staggerDelay()), scaleTo(0.2f, 1.3f), scaleTo(0.2f, 1), wait(0.5f),
                       together(moveTo(0.3f, route->goal), scaleTo(0.3f, kLandingScale)), arrival(code),
                       removeSelf()));
}

// Only the block's place is read, and at once, so the flight does not depend on the block
// afterwards.
void ActivityAnimation::playCollectMailAnim(Node* block, int code, int col) {
    const Vec2 slot = block->toWorld(block->size().extent() * Vec2{0.5f, 0.54f});
    const auto route = routeToGoal(slot, code);
    Sprite* item = addItem(route, code);
    if (!item)
        return;
    // Hidden until its turn, or the flattened picture would show on the block during the wait. It
    // then grows upright and stands 18 above the slot (-20 + 38) when the swing begins.
    item->setVisible(false);
    item->setScale(0.48f, 0.06f);
    item->run(sequence(wait(staggerDelay() + 1 / 30.0f), show(),
                       together(scaleTo(0.233f, 0.67f, 0.5786f), moveBy(0.233f, {0, -20})),
                       together(scaleTo(0.15f, 1), moveBy(0.15f, {0, 38})), swingToGoal(*route, col),
                       arrival(code), removeSelf()));
}

void ActivityAnimation::playCollectBigBlockAnim(Vec2 from, int code, int col) {
    const auto route = routeToGoal(from, code);
    Sprite* item = addItem(route, code);
    if (!item)
        return;
    item->setScale(0.75f);
    // The scaling ends 0.05 s before the lift, and the swing waits for the longer of the two.
    item->run(sequence(wait(staggerDelay()), scaleTo(0.15f, 0.54f),
                       together(scaleTo(0.2f, 1.04f), moveBy(0.25f, {0, 33})), swingToGoal(*route, col),
                       arrival(code), removeSelf()));
}

void ActivityAnimation::playCollectBubbleAnim(Vec2 from, int code) {
    const auto route = routeToGoal(from, code);
    ParticleSystem* trail = route ? addParticles(route->screen, kBubbleTrail, route->start, 0) : nullptr;
    if (!trail)
        return;
    const Vec2 way = route->goal - route->start;
    // A thousandth of a second for each unit of distance, up to half a second: 300 units take 0.3
    // s, 500 and more take 0.5 s.
    const float time = std::min(std::hypot(way.x, way.y) * 0.001f, 0.5f);
    // The trail is stopped, not removed, so that its last particles can fade; it goes by itself
    // once they are done.
    trail->run(sequence(wait(staggerDelay()), moveTo(time, route->goal), arrival(code),
                        call([trail] { trail->stopEmitting(); })));
}

// By offsets, so that a block that is hit again before it has settled still ends in its cell.
void ActivityAnimation::playBlastMailAnim(Node* block) {
    // The two moves must cancel out, -10 and +10, while the scale returns to a fixed 1.
    block->run(sequence(wait(staggerDelay()), together(scaleTo(0.1f, 1.03f, 0.8482f), moveBy(0.1f, {0, -10})),
                        together(scaleTo(1 / 15.0f, 1), moveBy(1 / 15.0f, {0, 10}))));
}

void ActivityAnimation::playBlastBubbleAnim(Vec2 at) {
    GameLayer* screen = eventScreen();
    if (!screen)
        return;
    const Vec2 place = screen->toLocal(at);
    AssetsMgr::getInstance()->toloadPlist(Sheet::Bubble);
    CSBManager::getInstance()->addOnceAnimDelay(kBubbleBurst, screen, place, kFlightZOrder, staggerDelay());
    // The spray takes no delay of its own, so its creation is put off by the same time as the
    // burst.
    screen->delayTodo(staggerDelay(), [=] { addParticles(screen, kBubbleSpray, place, kFlightZOrder); });
}
