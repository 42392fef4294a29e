#include "myad/SilentAdWatch.h"

#include "app/Notifications.h"
#include "engine/core/Instance.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "myad/AdsDelegate.h"

using namespace engine;

namespace {

constexpr char kTimer[] = "give_up";
constexpr float kPatience = 5;

} // namespace

SilentAdWatch* SilentAdWatch::getInstance() {
    return instance<SilentAdWatch>();
}

SilentAdWatch::SilentAdWatch() {
    // The touch guard posts this for every touch, also for one that it blocks.
    notifications().observe(this, notice::startOutTimer, [this](Object*) { onTouchEnded(); });
    // The ad may have appeared only now.
    notifications().observe(this, notice::gameJoinBackground, [this](Object*) { start(); });
}

SilentAdWatch::~SilentAdWatch() {
    notifications().forgetAll(this);
    if (auto* timers = existingInstance<Scheduler>())
        timers->cancelAll(this);
}

void SilentAdWatch::start() {
    awaitsTouch_ = true;
    scheduler().cancel(this, kTimer);
}

void SilentAdWatch::onTouchEnded() {
    if (std::exchange(awaitsTouch_, false))
        scheduler().after(this, kPatience, kTimer, [this] { giveUp(); });
}

// The slots of an ad that has reported are empty by now.
void SilentAdWatch::giveUp() {
    CAdsDelegate* bridge = CAdsDelegate::getInstance();
    bridge->rewardedCanceledCallback();
    bridge->interstitialClosedCallback();
}
