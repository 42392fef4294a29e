// The natives that the Java bridge classes call back, on threads of their own. What they post runs in the
// next frame, or while paused in EngineRenderer.takeReports, which the Java part queues on the GL thread
// after each.

#include "android/JniText.h"
#include "myad/JavaCallbacks.h"

extern "C" {

JNIEXPORT void Java_org_orbix_cpp_ads_AdsNativeLink_onRewardedAdLoaded(JNIEnv*, jclass) {
    javacallback::onRewardedAdLoaded();
}

JNIEXPORT void Java_org_orbix_cpp_ads_AdsNativeLink_onRewardedAdCompleteed(JNIEnv*, jclass) {
    javacallback::onRewardedAdCompleteed();
}

JNIEXPORT void Java_org_orbix_cpp_ads_AdsNativeLink_onRewardedAdCanceled(JNIEnv*, jclass) {
    javacallback::onRewardedAdCanceled();
}

JNIEXPORT void Java_org_orbix_cpp_ads_AdsNativeLink_onRewardAdsFailShow(JNIEnv*, jclass) {
    javacallback::onRewardAdsFailShow();
}

JNIEXPORT void Java_org_orbix_cpp_ads_AdsNativeLink_onInterstitialCloseed(JNIEnv*, jclass) {
    javacallback::onInterstitialCloseed();
}

JNIEXPORT void Java_org_orbix_cpp_ads_AdsNativeLink_onAdsClicked(JNIEnv* env, jclass, jstring text) {
    javacallback::onAdsClicked(jni::fromJava(env, text));
}

JNIEXPORT void Java_org_orbix_cpp_FunctionLibrary_onShareChooserClose(JNIEnv*, jclass) {
    javacallback::onShareChooserClose();
}

JNIEXPORT void Java_org_orbix_cpp_GameServiceLibrary_onFinish(JNIEnv*, jclass) {
    javacallback::onFinish();
}

JNIEXPORT void Java_org_orbix_cpp_GameServiceLibrary_onUnFinished(JNIEnv*, jclass) {
    javacallback::onUnFinished();
}

JNIEXPORT void Java_org_orbix_cpp_GameServiceLibrary_onAchievementInfosCallback(JNIEnv* env, jclass,
                                                                                jstring list) {
    javacallback::onAchievementInfosCallback(jni::fromJava(env, list));
}

JNIEXPORT void Java_org_orbix_cpp_GameServiceLibrary_onGameServiceConnected(JNIEnv*, jclass) {
    javacallback::onGameServiceConnected();
}

JNIEXPORT void Java_org_orbix_cpp_GDPR_GdprSdk_onGDPRShowed(JNIEnv*, jclass, jboolean consented) {
    javacallback::onGDPRShowed(consented != JNI_FALSE);
}

} // extern "C"
