/*
 * Puts screens in touch with the ad bridge, whose callback slots each hold one function tied to a
 * screen. Because a slot holds one function, a new video request first settles the open one, and a
 * full-screen ad first runs the step of another screen. Loading goes through flags that let each
 * kind be requested once. The consent gate decides beforehand whether loading may start, and
 * otherwise schedules a dialog on the screen.
 */
#include "myad/Ads.h"

#include "app/GameData.h"
#include "engine/actions/Actions.h"
#include "framework/helper/LocalString.h"
#include "myad/AdsDelegate.h"
#include "myad/GDPRSdk.h"
#include "myad/PlatformDelegate.h"
#include "myad/RewardGDPRDialog.h"
#include "myad/VideoAdsHandler.h"

using namespace engine;

namespace ads {

namespace {

constexpr float kRequestPause = 5;
constexpr float kConsentDelay = 1;

CAdsDelegate& bridge() {
    return *CAdsDelegate::getInstance();
}

// Fits a plain step to the handler's callback type. The slot ties it to the screen, and the object
// that the handler passes along is ignored.
VideoAdsHandler::Callback whileInScene(Node* screen, Step step) {
    CallbackSlot<> slot;
    slot.set(screen, std::move(step));
    return [slot](Object*) { slot(); };
}

// Whichever report comes first ends the request.
Step endingVideo(Step step) {
    return [step = std::move(step)] {
        // Cleared before the step runs, so that a request made by the step keeps its own
        // callbacks.
        bridge().cleanRewardedCallbacks();
        if (step)
            step();
    };
}

// A dialog that a new request has pushed aside would wait for its answer for ever.
void answerEarlierRequest() {
    bridge().rewardedCanceledCallback();
    VideoAdsHandler::getInstance()->deliverNow();
}

void refuse(const std::string& event, const char* textKey) {
    if (!event.empty())
        sendEvent(event);
    // The player is told even when there is no event to send.
    showToast(getLocalString(textKey));
}

void showRewardPrompt(int digit) {
    auto* prompt = RewardGDPRDialog::create();
    prompt->setGDPRState(digit);
    prompt->show();
    // Moves the stored state on as soon as the prompt is shown, without waiting for the answer:
    // after prompt 1 it is set to 2.
    GDPRSdk::getInstance()->updateGDPRState(digit + 1);
}

// Runs a second after the gate has scheduled it, so consent is looked up again.
void showGDPR(Node* screen, const Step& retry) {
    GDPRSdk* consent = GDPRSdk::getInstance();
    if (consent->hasConsent()) {
        // Counts the player as asked. Without it, a retry that goes through passConsentGate again
        // would be sent back here instead of being let through.
        consent->setIsCheckedGDPR(true);
        retry();
        return;
    }
    const auto done = [retry](bool consented) {
        if (consented)
            retry();
    };
    consent->startGDPR(done, screen);
}

bool needsConsent(const GDPRSdk& consent) {
    return consent.supportGDPR() && consent.isGDPRCountry();
}

bool wasAsked(const GDPRSdk& consent) {
    return consent.isShowedGDPR() || consent.getIsCheckedGDPR();
}

} // namespace

RefusalEvents refusalEvents(const std::string& prefix) {
    return {prefix + "_connectless", prefix + "_no_fill", prefix + "_loading"};
}

bool isVideoReady() {
    return bridge().isRewardedAdLoaded();
}

void refuseVideo(const RefusalEvents& events) {
    switch (bridge().getRewardedAdErrCode()) {
    case CAdsDelegate::kNoNetwork: return refuse(events.noNetwork, "ads_no_net_tip");
    case CAdsDelegate::kNoFill: return refuse(events.noFill, "ads_no_fill_tip");
    // Any code other than the two above is treated as a video that is still loading.
    default: return refuse(events.loading, "ads_loading_tip");
    }
}

bool offerVideo(const RefusalEvents& events) {
    const bool ready = isVideoReady();
    if (!ready)
        refuseVideo(events);
    return ready;
}

void showVideo(Node* screen, VideoAnswers answers) {
    answerEarlierRequest();
    // Comes after the earlier request is answered, because that answer runs a screen's code, which
    // may fill the slots again.
    bridge().cleanRewardedCallbacks();
    // This step goes straight into the bridge's slot, past the handler, and the slot stays empty
    // when none is given.
    if (answers.failedToShow)
        bridge().rewardFailShowCallback.set(screen, endingVideo(std::move(answers.failedToShow)));
    VideoAdsHandler* handler = VideoAdsHandler::getInstance();
    handler->showVideo(whileInScene(screen, std::move(answers.rewarded)),
                       whileInScene(screen, std::move(answers.cancelled)),
                       whileInScene(screen, std::move(answers.timedOut)));
    // The report comes through the main thread's queue, so not before this.
    if (answers.earned)
        handler->setVideoEarnedCallback(whileInScene(screen, std::move(answers.earned)));
    // Nobody should have to watch a video for a screen that left while it was loading.
    if (const CallbackSlot<> loaded = bridge().rewardedLoadedCallback)
        bridge().rewardedLoadedCallback.set(screen, loaded);
}

void showVideoDirectly(Node* screen, Step rewarded, Step cancelled) {
    answerEarlierRequest();
    bridge().rewardedCompletedCallback.set(screen, endingVideo(std::move(rewarded)));
    // Copied here and moved on the next line, since two slots need the same step; the order of the
    // two must stay.
    bridge().rewardedCanceledCallback.set(screen, endingVideo(cancelled));
    bridge().rewardFailShowCallback.set(screen, endingVideo(std::move(cancelled)));
    // Last, so that the slots are filled before the ad can report anything.
    bridge().showRewardedAd();
}

void showFullScreenThen(Node* screen, Step next, const FullScreenOptions& options) {
    GameData* data = GameData::getInstance();
    // An unpaced ad skips the pause check but still needs a loaded ad and a player who has not
    // bought the ads off. When one is missing, the next step runs inside this call, before it
    // returns.
    if (data->getIsNoAdsPurchased() || !bridge().isInterstitialAdLoaded() ||
        (options.paced && !data->canShowFullAdmob())) {
        for (const std::string& event : options.blankEvents)
            sendEvent(event);
        next();
        return;
    }
    // Another screen's step would be lost in the one slot. It may take this screen away.
    if (CallbackSlot<>& earlier = bridge().interstitialClosedCallback; earlier && earlier.owner() != screen) {
        earlier.runOnce();
        // If the earlier step took this screen away, neither the ad nor `next` follows. A step
        // left by the same screen is not run but replaced.
        if (!screen->isInScene())
            return;
    }
    bridge().interstitialClosedCallback.set(screen, [next = std::move(next)] {
        bridge().interstitialClosedCallback.clear();
        next();
    });
    // The pause counts from the moment the ad is shown, not from when it closes.
    if (options.paced)
        data->setShowFullAdmobTime();
    bridge().showInterstitialAd();
}

bool isRequested(Kind kind) {
    switch (kind) {
    case Kind::Banner: return bridge().getBannerAdState();
    case Kind::Interstitial: return bridge().getInterstitialAdState();
    case Kind::Rewarded: return bridge().getRewardedAdState();
    }
    // Reached just by a value that is none of the kinds.
    return false;
}

// The flag is set before the load starts, and nothing here takes it back, so a load that fails is
// not repeated by calling this again.
void requestOnce(Kind kind) {
    if (isRequested(kind))
        return;
    switch (kind) {
    case Kind::Banner: bridge().setBannerAdState(true); return bridge().loadBannerAd();
    case Kind::Interstitial: bridge().setInterstitialAdState(true); return bridge().loadInterstitialAd();
    case Kind::Rewarded: bridge().setRewardedAdState(true); return bridge().loadRewardedAd();
    }
}

Action* requestInTurn(Node* screen, const std::vector<Kind>& kinds) {
    if (kinds.empty())
        return nullptr;
    std::vector<Action*> steps;
    for (const Kind kind : kinds) {
        // The pause comes first for each kind: two kinds are requested after 5 and 10 seconds. A
        // kind that was requested before still takes up its pause.
        steps.push_back(act::wait(kRequestPause));
        steps.push_back(act::call([kind] { requestOnce(kind); }));
    }
    return screen->run(act::sequence(steps));
}

bool isConsentPending() {
    const GDPRSdk& consent = *GDPRSdk::getInstance();
    // Pending means that the rules apply here, the player has not been asked, and there is no
    // consent from before.
    return needsConsent(consent) && !wasAsked(consent) && !consent.hasConsent();
}

bool passConsentGate(Node* screen, Step retry) {
    GDPRSdk& consent = *GDPRSdk::getInstance();
    if (!needsConsent(consent))
        return true;
    const int prompt = consent.checkGDPRState();
    // Checked ahead of whether the player was asked, so someone who was asked but has not agreed
    // can still get a prompt. The value 0 means that none is due.
    if (!consent.hasConsent() && prompt != 0) {
        screen->after(kConsentDelay, "delay_show_gdpr_reward", [prompt] { showRewardPrompt(prompt); });
        return false;
    }
    // Having been asked is enough at this point; the answer is not looked at.
    if (wasAsked(consent))
        return true;
    // The step is kept in the timer until then. The caller gets false now and should load nothing
    // until the step runs.
    screen->after(kConsentDelay, "showGDPR", [screen, retry = std::move(retry)] { showGDPR(screen, retry); });
    return false;
}

} // namespace ads
