// The one requester of rewarded videos that dialogs share. It shows the video, or waits for one behind a
// spinner, and answers half a second after the report, when the game is back on the screen. A request gets
// one answer at most; a video that fails to show counts as cancelled, unless the requester has put a
// function of its own into the bridge's slot for that. What a watched video pays may be earned in the frame
// of the report itself, so that it is saved with that frame whatever becomes of the requester.
#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

class VideoAdsHandler : public engine::Object {
public:
    // Receives the handler.
    using Callback = std::function<void(engine::Object*)>;

    // Null until the first `getInstance`.
    static inline VideoAdsHandler* _instance = nullptr;
    static VideoAdsHandler* getInstance();
    ~VideoAdsHandler() override;

    // Takes the place of any earlier request, and forgets its earned callback. The callbacks must be good
    // until `cleanVideoCallbacks`; ads::showVideo sees to that for a screen.
    void showVideo(const Callback& rewarded, const Callback& cancel, const Callback& timeout,
                   std::string text1 = {}, std::string text2 = {});
    void showAvailableVideo();
    // Forgets the request, whoever made it. A spinner stays until its time runs out.
    void cleanVideoCallbacks();
    // Cuts short the pause between a report and its answer.
    void deliverNow();

    Callback getVideoRewardedCallback() const { return rewarded_; }
    void setVideoRewardedCallback(Callback callback) { rewarded_ = std::move(callback); }
    Callback getVideoCancelCallback() const { return cancel_; }
    void setVideoCancelCallback(Callback callback) { cancel_ = std::move(callback); }
    Callback getVideoTimeoutCallback() const { return timeout_; }
    void setVideoTimeoutCallback(Callback callback) { timeout_ = std::move(callback); }
    // Runs in the frame of the report of a watched video, half a second before the rewarded callback.
    Callback getVideoEarnedCallback() const { return earned_; }
    void setVideoEarnedCallback(Callback callback) { earned_ = std::move(callback); }
    // Runs once, just before the video.
    Callback getVideoShowStartCallback() const { return showStart_; }
    void setVideoShowStartCallback(Callback callback) { showStart_ = std::move(callback); }

private:
    void waitForVideo();
    void onVideoAdsLoaded();
    void onWaitTimedOut();
    void onVideoEnded(bool watched);
    void deliver();
    void afterVideoAdsViewed() { answer(rewarded_); }
    void afterVideoAdsCanceld() { answer(cancel_); }
    // By value, since the callback may clean or renew the request.
    void answer(Callback callback);

    Callback cancel_;
    Callback earned_;
    Callback rewarded_;
    Callback showStart_;
    Callback timeout_;
    std::string requestText_;
    bool watched_ = false;
};
