/*
 * Routes reports from the Java part to the singletons that handle them. A report comes in either
 * as a direct call or by name through `report`, which looks it up in a table of adapters with one
 * common signature. Both ways end in the same functions, which leave the real work to the main
 * thread.
 */
#include "myad/JavaCallbacks.h"

#include "engine/core/MainThread.h"
#include "myad/AdsDelegate.h"
#include "myad/GDPRSdk.h"
#include "myad/GameCenterPlatform.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

namespace javacallback {

namespace {

// The target is a template argument, not a captured value, so each adapter is a plain function
// whose address fits the table.
template <void (*callback)()>
void withNothing(const JavaValue&) {
    callback();
}

// `auto callback` lets one template serve functions that take a bool and those that take a string
// reference.
template <class T, auto callback>
void with(const JavaValue& argument) {
    // `get_if` gives null when the variant holds another type, and `T{}` then stands in. For
    // onGDPRShowed that means false: a malformed report never counts as consent.
    const T* value = std::get_if<T>(&argument);
    callback(value ? *value : T{});
}

struct NamedCallback {
    std::string_view name;
    void (*call)(const JavaValue&);
};

// The texts are matched exactly, odd spellings included, so renaming a function must not change
// its text unless the sender changes too.
constexpr NamedCallback kCallbacks[] = {
    {"onRewardedAdLoaded", withNothing<onRewardedAdLoaded>},
    {"onRewardedAdCompleteed", withNothing<onRewardedAdCompleteed>},
    {"onRewardedAdCanceled", withNothing<onRewardedAdCanceled>},
    {"onRewardAdsFailShow", withNothing<onRewardAdsFailShow>},
    {"onInterstitialCloseed", withNothing<onInterstitialCloseed>},
    {"onAdsClicked", with<std::string, onAdsClicked>},
    {"onShareChooserClose", withNothing<onShareChooserClose>},
    {"onFinish", withNothing<onFinish>},
    {"onUnFinished", withNothing<onUnFinished>},
    {"onAchievementInfosCallback", with<std::string, onAchievementInfosCallback>},
    {"onGameServiceConnected", withNothing<onGameServiceConnected>},
    {"onGDPRShowed", with<bool, onGDPRShowed>},
};

} // namespace

void onRewardedAdLoaded() {
    // No posting here or in the other ad reports, as CAdsDelegate queues the work itself.
    CAdsDelegate::onRewardedAdLoaded();
}

void onRewardedAdCompleteed() {
    CAdsDelegate::onRewardedAdCompleteed();
}

void onRewardedAdCanceled() {
    CAdsDelegate::onRewardedAdCanceled();
}

void onRewardAdsFailShow() {
    CAdsDelegate::onRewardAdsFailShow();
}

void onInterstitialCloseed() {
    CAdsDelegate::onInterstitialAdClose();
}

void onAdsClicked(const std::string& text) {
    CAdsDelegate::onAdsClicked(text);
}

void onShareChooserClose() {
    // The instance is fetched inside the lambda, so it is first touched on the main thread and not
    // on the reporting one.
    postToMainThread([] { CPlatformDelegate::getInstance()->onShareChooserClose(); });
}

void onFinish() {
    postToMainThread([] { GameCenterPlatform::getInstance()->onFinish(); });
}

void onUnFinished() {
    postToMainThread([] { GameCenterPlatform::getInstance()->onUnFinshed(); });
}

void onAchievementInfosCallback(const std::string& list) {
    // The list is copied into the lambda, which outlives this call and the caller's string.
    postToMainThread([list] { GameCenterPlatform::getInstance()->onAchievementInfos(list); });
}

void onGameServiceConnected() {
    postToMainThread([] { GameCenterPlatform::getInstance()->onGameCenterConnected(); });
}

void onGDPRShowed(bool consented) {
    postToMainThread([consented] { GDPRSdk::getInstance()->CallCompletedFunc(consented); });
}

// True means that the name was found and its function called, not that the work is done: that is
// still queued.
bool report(std::string_view name, const JavaValue& argument) {
    for (const NamedCallback& callback : kCallbacks) {
        if (callback.name == name) {
            callback.call(argument);
            return true;
        }
    }
    return false;
}

} // namespace javacallback
