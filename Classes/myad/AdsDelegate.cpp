/*
 * Carries ad requests to the Java ads class by method name and brings its reports back to the
 * game. Requests and queries go out at once on the calling thread. Reports arrive at the static
 * handlers, which queue the work, so slots are read and run on the main thread. A screen therefore
 * fills its slots before it asks for an ad, and empties them when it no longer wants the result.
 */
#include "myad/AdsDelegate.h"

#include "app/Notifications.h"
#include "engine/core/Instance.h"
#include "engine/core/MainThread.h"
#include "engine/core/NotificationCenter.h"
#include "myad/SilentAdWatch.h"

using namespace engine;

CAdsDelegate* CAdsDelegate::getInstance() {
    return instance<CAdsDelegate>();
}

CAdsDelegate::CAdsDelegate() {
    // Both lambdas capture `this`, so they are registered under it and the destructor must
    // withdraw them.
    notifications().observe(this, notice::gameJoinForeground, [this](Object*) { onGameJoinForeground(); });
    notifications().observe(this, notice::gameJoinBackground, [this](Object*) { onGameJoinBackground(); });
}

CAdsDelegate::~CAdsDelegate() {
    notifications().forgetAll(this);
}

void CAdsDelegate::loadBannerAd() {
    java_.call_Java_Void_Void("loadBannerAd");
}

bool CAdsDelegate::isBannerAdLoaded() const {
    return java_.call_Java_Bool_Void("isBannerAdLoaded");
}

void CAdsDelegate::setBannerVisible(bool visible) {
    java_.call_Java_Void_Bool("setBannerVisible", visible);
}

float CAdsDelegate::getBannerHeight() const {
    return java_.call_Java_Float_Void("getBannerHeight");
}

void CAdsDelegate::loadInterstitialAd() {
    java_.call_Java_Void_Void("loadInterstitialAd");
}

bool CAdsDelegate::isInterstitialAdLoaded() const {
    return java_.call_Java_Bool_Void("isInterstitialAdLoaded");
}

void CAdsDelegate::showInterstitialAd() {
    SilentAdWatch::getInstance()->start();
    java_.call_Java_Void_Void("showInterstitialAd");
}

void CAdsDelegate::loadRewardedAd() {
    java_.call_Java_Void_Void("loadRewardedAd");
}

bool CAdsDelegate::isRewardedAdLoaded() const {
    return java_.call_Java_Bool_Void("isRewardedAdLoaded");
}

int CAdsDelegate::getRewardedAdErrCode() const {
    return java_.call_Java_Int_Void("getRewardedAdErrCode");
}

void CAdsDelegate::showRewardedAd() {
    // Set anew for each video, so that a false left from an earlier one does not carry over to
    // this one.
    isCurrentSceneActive_ = true;
    SilentAdWatch::getInstance()->start();
    java_.call_Java_Void_Void("showRewardedAd");
}

// The interstitial and click slots keep their callbacks. A report that is already queued looks its
// slot up only when it runs, so it too finds these emptied.
void CAdsDelegate::cleanRewardedCallbacks() {
    rewardedLoadedCallback.clear();
    rewardedCompletedCallback.clear();
    rewardedCanceledCallback.clear();
    rewardFailShowCallback.clear();
}

void CAdsDelegate::loadAppOpenAd() {
    // The exchange sets the flag and returns its old value: the first call gets false and goes to
    // Java, the second gets true and does nothing.
    if (!std::exchange(appopenAdState_, true))
        java_.call_Java_Void_Void("loadAppOpenAd");
}

void CAdsDelegate::setSupportAdmob(bool consented) {
    java_.call_Java_Void_Bool("setSupportAdmob", consented);
}

void CAdsDelegate::forbidBannerAds() {
    java_.call_Java_Void_Void("forbidBannerAds");
}

void CAdsDelegate::forbidFullAds() {
    java_.call_Java_Void_Void("forbidFullAds");
}

void CAdsDelegate::forbidRewardAds() {
    java_.call_Java_Void_Void("forbidRewardAds");
}

void CAdsDelegate::forbidAppopenAds() {
    java_.call_Java_Void_Void("forbidAppopenAds");
}

void CAdsDelegate::onRewardedAdLoaded() {
    doAdsCallBack(&CAdsDelegate::rewardedLoadedCallback);
}

void CAdsDelegate::onRewardedAdCompleteed() {
    doAdsCallBack(&CAdsDelegate::rewardedCompletedCallback);
}

void CAdsDelegate::onRewardedAdCanceled() {
    doAdsCallBack(&CAdsDelegate::rewardedCanceledCallback);
}

void CAdsDelegate::onRewardAdsFailShow() {
    doAdsCallBack(&CAdsDelegate::rewardFailShowCallback);
}

void CAdsDelegate::onInterstitialAdClose() {
    doAdsCallBack(&CAdsDelegate::interstitialClosedCallback);
}

void CAdsDelegate::onAdsClicked(const std::string& text) {
    // The text is captured by value, because the caller's string may be gone by the time the
    // lambda runs.
    postToMainThread([text] { getInstance()->adClickedCallback(text); });
}

// Takes a pointer to the member instead of the slot itself, so that nothing of the instance is
// touched on the reporting thread.
void CAdsDelegate::doAdsCallBack(CallbackSlot<> CAdsDelegate::*slot) {
    postToMainThread([slot] { (getInstance()->*slot)(); });
}
