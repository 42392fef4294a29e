// The Java ads class. It passes requests on and runs a slot for each report; it decides nothing, and empties
// no slot by itself. Screens mostly go through myad/Ads.h.
#pragma once

#include "framework/platform/CJavaHelper.h"
#include "framework/platform/CallbackSlot.h"

#include <string>

class CAdsDelegate {
public:
    // Of getRewardedAdErrCode. Any other value means that the video is still loading.
    static constexpr int kNoNetwork = 2;
    static constexpr int kNoFill = 3;

    static CAdsDelegate* getInstance();
    CAdsDelegate();
    ~CAdsDelegate();

    void loadBannerAd();
    bool isBannerAdLoaded() const;
    void setBannerVisible(bool visible);
    // In screen pixels.
    float getBannerHeight() const;

    void loadInterstitialAd();
    bool isInterstitialAdLoaded() const;
    void showInterstitialAd();

    void loadRewardedAd();
    bool isRewardedAdLoaded() const;
    int getRewardedAdErrCode() const;
    void showRewardedAd();
    // Empties the four slots of the rewarded video.
    void cleanRewardedCallbacks();

    // Once a run.
    void loadAppOpenAd();

    void setSupportAdmob(bool consented);
    void forbidBannerAds();
    void forbidFullAds();
    void forbidRewardAds();
    void forbidAppopenAds();

    // Whether a kind of ad was requested in this run. The Java part loads the later ones by itself.
    bool getBannerAdState() const { return bannerAdState_; }
    void setBannerAdState(bool requested) { bannerAdState_ = requested; }
    bool getInterstitialAdState() const { return interstitialAdState_; }
    void setInterstitialAdState(bool requested) { interstitialAdState_ = requested; }
    bool getRewardedAdState() const { return rewardedAdState_; }
    void setRewardedAdState(bool requested) { rewardedAdState_ = requested; }
    bool getAppopenAdState() const { return appopenAdState_; }
    void setAppopenAdState(bool requested) { appopenAdState_ = requested; }

    // Whoever asked for the last video still wants its result.
    bool getIsCurrentSceneActive() const { return isCurrentSceneActive_; }
    void setIsCurrentSceneActive(bool active) { isCurrentSceneActive_ = active; }
    bool isInBackground() const { return isInBackground_; }

    // This platform has no tracking prompt, and no settings page for it.
    void requestATT() {}
    void gotoSetting() {}
    void setAttRequestFinishCallback(const std::function<void()>& done) { attRequestFinishCallback_ = done; }
    void onAttRequestFinish() { attRequestFinishCallback_(); }

    // The Java part's reports, on any thread. The slot is read and run in the next frame.
    static void onRewardedAdLoaded();
    static void onRewardedAdCompleteed();
    static void onRewardedAdCanceled();
    static void onRewardAdsFailShow();
    static void onInterstitialAdClose();
    static void onAdsClicked(const std::string& text);

    // Timer callbacks that play the Java part.
    void onTestRewardedAdLoaded(float) { rewardedLoadedCallback(); }
    void onTestRewardedAdShowed(float) { rewardedCompletedCallback(); }
    void onTestRewardedAdCanceled(float) { rewardedCanceledCallback(); }

    CallbackSlot<> rewardedLoadedCallback;
    CallbackSlot<> rewardedCompletedCallback;
    CallbackSlot<> rewardedCanceledCallback;
    CallbackSlot<> rewardFailShowCallback;
    CallbackSlot<> interstitialClosedCallback;
    CallbackSlot<const std::string&> adClickedCallback;

private:
    static void doAdsCallBack(CallbackSlot<> CAdsDelegate::*slot);
    void onGameJoinForeground() { isInBackground_ = false; }
    void onGameJoinBackground() { isInBackground_ = true; }

    bool bannerAdState_ = false;
    bool interstitialAdState_ = false;
    bool rewardedAdState_ = false;
    bool appopenAdState_ = false;
    bool isCurrentSceneActive_ = false;
    bool isInBackground_ = false;
    CJavaHelper java_{"org/orbix/cpp/ads/AdsNativeLink"};
    CallbackSlot<> attRequestFinishCallback_;
};
