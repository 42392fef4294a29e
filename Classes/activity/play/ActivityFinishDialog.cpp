/*
 * Plays the celebration over the finished goals, then goes through a full-screen ad to the notice
 * that makes the event bar open the result. The end of the scene's timeline sets that last step
 * going.
 */
#include "activity/play/ActivityFinishDialog.h"

#include "activity/play/TopTargetNode.h"
#include "app/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ParticleSystem.h"
#include "myad/Ads.h"

using namespace engine;

void ActivityFinishDialog::initView() {
    bindCsb(SceneFile::EventFinish);
    // Without a scene there is no timeline whose end could lead on, so the ad and the result are
    // asked for directly.
    if (!rootNode_)
        return delayTodo(0, [this] { toShowFull(); });
    viewNode("target_node")
        ->add(TopTargetNode::create(rows_, TopTargetNode::Mode::Large), {0, 0})
        ->runFinish();
    throwRibbons("Particle_ribbon", 1 / 12.0f);
    throwRibbons("Particle_ribbon_y", 2 / 15.0f);
    runOnceActionByCsb(rootNode_, SceneFile::EventFinish, [this] { toShowFull(); });
}

void ActivityFinishDialog::throwRibbons(const char* emitter, float delay) {
    if (auto* ribbons = viewNode<ParticleSystem>(emitter)) {
        ribbons->stopEmitting();
        delayTodo(delay, [ribbons] { ribbons->restart(); });
    }
}

void ActivityFinishDialog::toShowFull() {
    const auto showResult = [this] {
        notifications().post(notice::activityGameOver);
        close();
    };
    ads::showFullScreenThen(this, showResult, {.blankEvents = {ads::kBlankEvent}});
}
