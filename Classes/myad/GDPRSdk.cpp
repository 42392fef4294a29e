/*
 * Settles the consent question and remembers when the next reward prompt is due. Both ways of
 * asking store the completion, then either open the Java form or, outside the consent regions,
 * finish at once; CallCompletedFunc ends either path. The schedule lives in one persisted number
 * that joins a day and a prompt digit.
 */
#include "myad/GDPRSdk.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "framework/platform/PlatformHelper.h"
#include "myad/AdsDelegate.h"

using namespace engine;

namespace {

constexpr char kRemoteSwitch[] = "showCMP";
constexpr int kFirstPrompt = 1;
constexpr int kLastPrompt = 3;

// The stamp without its last digit.
int today() {
    // `tm_year` counts from 1900, so 31 December 2025 gives 125 % 100 = 25, then 25 * 1000 + 364 =
    // 25364.
    const std::tm now = Clock::localNow();
    return now.tm_year % 100 * 1000 + now.tm_yday;
}

} // namespace

GDPRSdk* GDPRSdk::getInstance() {
    return instance<GDPRSdk>([](GDPRSdk& sdk) { sdk.init(); });
}

bool GDPRSdk::init() {
    readGDPRState(0);
    return true;
}

bool GDPRSdk::supportGDPR() const {
    const int value = PlatformHelper::getInstance()->getRemoteInt(kRemoteSwitch);
    logDebug("GdprManager getRemoteInt supportGDPR: %d", value);
    return value == 1;
}

bool GDPRSdk::isGDPRCountry() const {
    return java_.call_Java_Bool_Void("isGDPRCountry");
}

bool GDPRSdk::isShowedGDPR() const {
    return java_.call_Java_Bool_Void("isShowedGDPR");
}

int GDPRSdk::getAdLevels() const {
    return java_.call_Java_Int_Void("getAdLevels");
}

bool GDPRSdk::canShowLocation() const {
    return java_.call_Java_Bool_Void("canShowLocation");
}

void GDPRSdk::startGDPR(Completion done, Node* owner) {
    // Stored before the country check, since CallCompletedFunc runs it within this very call when
    // no form is needed.
    completion_.set(owner, std::move(done));
    if (!isGDPRCountry()) {
        logDebug("GdprManager is not EU");
        CallCompletedFunc(true);
        return;
    }
    // An existing stamp is kept, so opening the form again does not restart the prompts.
    if (getGDPRState() == 0)
        updateGDPRState(kFirstPrompt);
    java_.call_Java_Void_Void("startGDPR");
}

void GDPRSdk::updateGDPR(Completion done, Node* owner) {
    completion_.set(owner, std::move(done));
    if (isGDPRCountry())
        java_.call_Java_Void_Void("updateGDPR");
    else
        CallCompletedFunc(true);
}

// The consent goes to the ads class first, so a completion that loads ads runs after it was passed
// on.
void GDPRSdk::CallCompletedFunc(bool consented) {
    CAdsDelegate::getInstance()->setSupportAdmob(consented);
    isChecked_ = true;
    completion_.runOnce(consented);
}

int GDPRSdk::checkGDPRState() {
    if (getGDPRState() == 0 && isShowedGDPR())
        updateGDPRState(kFirstPrompt);
    const int digit = getGDPRState() % 10;
    // With the stamp 253641, the digit is 1 and the day 25364: the result is 0 on that day and 1
    // on any other, even an earlier one. A digit past 3, such as 4, ends the prompts.
    return isPrompt(digit) && getGDPRState() / 10 != today() ? digit : 0;
}

void GDPRSdk::updateGDPRState(int digit) {
    setGDPRState(today() * 10 + digit);
}

bool GDPRSdk::isPrompt(int digit) {
    return digit >= kFirstPrompt && digit <= kLastPrompt;
}

int GDPRSdk::getGDPRReward(int digit) {
    switch (digit) {
    case 3: return 15;
    case 2: return 10;
    default: return 5;
    }
}
