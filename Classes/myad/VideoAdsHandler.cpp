/*
 * Carries one video request at a time from `showVideo` to its answer. A loaded ad is shown at
 * once; otherwise a spinner blocks the screen until the bridge reports a load or the wait runs
 * out. The end of the video arrives through the bridge's slots in `onVideoEnded`, which schedules
 * `deliver` to call the rewarded or the cancel callback.
 */
#include "myad/VideoAdsHandler.h"

#include "app/ZOrder.h"
#include "engine/core/Instance.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "myad/AdsDelegate.h"
#include "myad/ProgressTouchDialog.h"

using namespace engine;

namespace {

constexpr char kSpinnerName[] = "progress";
constexpr int kWaitSeconds = 5;
constexpr char kDelivery[] = "delivery";
constexpr float kDeliveryDelay = 0.5f;

CAdsDelegate& bridge() {
    return *CAdsDelegate::getInstance();
}

void removeSpinner() {
    if (Node* spinner = stage().scene()->getChildByName(kSpinnerName))
        spinner->removeFromParent();
}

} // namespace

VideoAdsHandler* VideoAdsHandler::getInstance() {
    return _instance = instance<VideoAdsHandler>();
}

VideoAdsHandler::~VideoAdsHandler() {
    _instance = nullptr;
    if (auto* timers = existingInstance<Scheduler>())
        timers->cancelAll(this);
}

void VideoAdsHandler::showVideo(const Callback& rewarded, const Callback& cancel, const Callback& timeout,
                                std::string /*text1*/, std::string text2) {
    // The result of an earlier video is not this requester's.
    scheduler().cancel(this, kDelivery);
    // An earned callback must therefore be set after this call. One for the start of the video
    // must be set before it, since a loaded ad is shown within the call.
    earned_ = nullptr;
    rewarded_ = rewarded;
    cancel_ = cancel;
    timeout_ = timeout;
    requestText_ = std::move(text2);
    if (bridge().isRewardedAdLoaded())
        showAvailableVideo();
    else
        waitForVideo();
}

void VideoAdsHandler::showAvailableVideo() {
    CAdsDelegate& ads = bridge();
    if (!ads.isRewardedAdLoaded())
        return;
    const auto cancelled = [this] { onVideoEnded(false); };
    ads.rewardedCompletedCallback = [this] { onVideoEnded(true); };
    ads.rewardedCanceledCallback = cancelled;
    // Fills the slot only when it is empty, so that a requester's own function survives.
    if (!ads.rewardFailShowCallback)
        ads.rewardFailShowCallback = cancelled;
    answer(std::exchange(showStart_, nullptr));
    ads.showRewardedAd();
}

// Clearing the scene flag as well makes `onVideoEnded` drop a report that still comes in.
void VideoAdsHandler::cleanVideoCallbacks() {
    cancel_ = earned_ = rewarded_ = showStart_ = timeout_ = nullptr;
    scheduler().cancel(this, kDelivery);
    bridge().cleanRewardedCallbacks();
    bridge().setIsCurrentSceneActive(false);
}

void VideoAdsHandler::waitForVideo() {
    // The spinner is found by name, so there must not be two of them.
    removeSpinner();
    auto* spinner = ProgressTouchDialog::create();
    spinner->setName(kSpinnerName);
    spinner->setTimeoutSeconds(kWaitSeconds);
    spinner->setTimeoutCallback([this](Object*) { onWaitTimedOut(); });
    stage().scene()->addChild(spinner, zorder::videoSpinner);
    // Set before the load is asked for, so that even an immediate report finds it.
    bridge().rewardedLoadedCallback = [this] { onVideoAdsLoaded(); };
    bridge().loadRewardedAd();
}

void VideoAdsHandler::onVideoAdsLoaded() {
    bridge().rewardedLoadedCallback.clear();
    removeSpinner();
    showAvailableVideo();
}

void VideoAdsHandler::onWaitTimedOut() {
    // A load that comes after the timeout must not start a video that nobody waits for any more.
    bridge().rewardedLoadedCallback.clear();
    answer(timeout_);
}

void VideoAdsHandler::onVideoEnded(bool watched) {
    watched_ = watched;
    // Emptied first, so that a second report of the same video finds no handler.
    bridge().cleanRewardedCallbacks();
    if (!bridge().getIsCurrentSceneActive())
        return;
    // Scheduled before the earned callback runs, so that `cleanVideoCallbacks` or `deliverNow`
    // called from there finds the delivery pending.
    scheduler().after(this, kDeliveryDelay, kDelivery, [this] { deliver(); });
    if (watched)
        answer(std::exchange(earned_, nullptr));
}

void VideoAdsHandler::deliverNow() {
    if (!scheduler().isPending(this, kDelivery))
        return;
    // Without this the timer would answer a second time.
    scheduler().cancel(this, kDelivery);
    deliver();
}

void VideoAdsHandler::deliver() {
    watched_ ? afterVideoAdsViewed() : afterVideoAdsCanceld();
}

void VideoAdsHandler::answer(Callback callback) {
    if (callback)
        callback(this);
}
