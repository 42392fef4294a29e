// Everything that the Java part reports, whoever plays it. Any thread may call these: they only queue their
// work for the next frame.
#pragma once

#include "engine/java/Java.h"

#include <string>
#include <string_view>

namespace javacallback {

void onRewardedAdLoaded();
void onRewardedAdCompleteed();
void onRewardedAdCanceled();
void onRewardAdsFailShow();
void onInterstitialCloseed();
void onAdsClicked(const std::string& text);

void onShareChooserClose();

void onFinish();
void onUnFinished();
void onAchievementInfosCallback(const std::string& list);
void onGameServiceConnected();

void onGDPRShowed(bool consented);

// Calls the function of that name; false when there is none. An argument of another type than the function
// takes counts as empty text or false.
bool report(std::string_view name, const engine::JavaValue& argument = {});

} // namespace javacallback
