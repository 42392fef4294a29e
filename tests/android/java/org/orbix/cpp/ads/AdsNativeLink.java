package org.orbix.cpp.ads;

import test.Recorder;

public final class AdsNativeLink {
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

    static void setSupportAdmob(boolean consented) {
        Recorder.note("setSupportAdmob", consented);
    }
}
