package org.orbix.cpp.ads;

import test.Recorder;

public final class AdsNativeLink {
    public static boolean rewardedLoaded;

    public static native void onRewardedAdLoaded();
    public static native void onRewardedAdCompleteed();
    public static native void onRewardedAdCanceled();
    public static native void onRewardAdsFailShow();
    public static native void onInterstitialCloseed();
    public static native void onAdsClicked(String text);

    static float getBannerHeight() {
        Recorder.note("getBannerHeight");
        return 12.5f;
    }

    static boolean isRewardedAdLoaded() {
        Recorder.note("isRewardedAdLoaded");
        return rewardedLoaded;
    }

    static void showRewardedAd() {
        Recorder.note("showRewardedAd");
    }

    static void setSupportAdmob(boolean consented) {
        Recorder.note("setSupportAdmob", consented);
    }
}
