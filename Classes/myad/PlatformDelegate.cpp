/*
 * Gives the game one door to the Java functions class, with a few answers worked out on this side.
 * Most methods hand their arguments to a Java method and return its result unchanged. The
 * tall-screen checks use the visible size, the shake switch lives in the key-value store, and the
 * share callback waits here until Java reports that the chooser has closed. The free functions at
 * the end are shortcuts over the singleton, and `showToast` adds a pause between toasts.
 */
#include "myad/PlatformDelegate.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kEnableShakeKey[] = "EnableShake";
constexpr float kSafeHeight = 55;
constexpr std::int64_t kToastPauseMillis = 2000;

// Obtained through `instance`, so that all calls of showToast share one time.
struct ToastThrottle {
    std::int64_t lastTime = 0;
};

} // namespace

CPlatformDelegate* CPlatformDelegate::getInstance() {
    return instance<CPlatformDelegate>();
}

void CPlatformDelegate::doAlert(const std::string& text) {
    java_.call_Java_Void_String("alert", text);
}

void CPlatformDelegate::doEventByName(const std::string& name) {
    java_.call_Java_Void_String("doEventByName", name);
}

// The text is a printf format, so a literal percent sign must be doubled; a finished name belongs
// in doEventByName, which formats nothing. The list is read in full before `va_end`, after which
// it may not be used.
void CPlatformDelegate::doEventFormat(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string name = formatList(format, arguments);
    va_end(arguments);
    doEventByName(name);
}

void CPlatformDelegate::doEventVaule(const std::string& name, int value) {
    java_.call_Java_Void_StringInt("doEventVaule", name, value);
}

void CPlatformDelegate::doEventFacebook(const std::string& name) {
    java_.call_Java_Void_String("doEventFacebook", name);
}

void CPlatformDelegate::doEventAdjust(const std::string& token) {
    java_.call_Java_Void_String("doEventAdjust", token);
}

void CPlatformDelegate::setPlayerLevel(int level) {
    java_.call_Java_Void_Int("setPlayerLevel", level);
}

// Java methods are found by the quoted text, whose case and wording can differ from the C++ name,
// as here and in doCopyPictureToPhoto. Renaming one side does not rename the other.
std::string CPlatformDelegate::getOnlineParam(const std::string& key) const {
    return java_.call_Java_String_String("GetOnlineParam", key);
}

void CPlatformDelegate::doRate(bool inAppReview) {
    java_.call_Java_Void_Bool("doRate", inAppReview);
}

void CPlatformDelegate::openWebUrl(const std::string& address) {
    java_.call_Java_Void_String("openWebUrl", address);
}

void CPlatformDelegate::doOpenStoreUrl(const std::string& address) {
    java_.call_Java_Void_String("doOpenStoreUrl", address);
}

void CPlatformDelegate::doOpenStoreUrlForQuorvalen(const std::string& address) {
    java_.call_Java_Void_String("doOpenStoreUrlForQuorvalen", address);
}

void CPlatformDelegate::doListDeveloperApps(const std::string& name) {
    java_.call_Java_Void_String("doListDeveloperApps", name);
}

void CPlatformDelegate::showAppWall() {
    java_.call_Java_Void_Void("showAppWall");
}

void CPlatformDelegate::doSendEmail() {
    java_.call_Java_Void_Void("doSendEmail");
}

void CPlatformDelegate::doShareText(const std::string& text, const std::function<void()>& closed) {
    // Set before the chooser opens and even when `closed` is empty, so a callback from an earlier
    // share cannot run for this one. doShareImage uses the same slot.
    shareClosedCallback_ = closed;
    java_.call_Java_Void_String("doShareText", text);
}

void CPlatformDelegate::doShareImage(const std::string& first, const std::string& second,
                                     const std::string& third, const std::function<void()>& closed) {
    shareClosedCallback_ = closed;
    java_.call_Java_Void_String3("doShareImage", first, second, third);
}

void CPlatformDelegate::onShareChooserClose() {
    // A copy, since the callback may share again.
    if (const auto closed = shareClosedCallback_)
        closed();
}

// The last argument is accepted but has no effect.
bool CPlatformDelegate::doCopyPictureToPhoto(const std::string& path, const std::string& name,
                                             bool /*flag*/) {
    return java_.call_Java_Bool_String2("copyToPhoto", path, name);
}

float CPlatformDelegate::getPhoneSafeHeight() const {
    const Size window = visibleSize();
    // `minmax` returns references to its arguments, so `window` has to be a named local that
    // outlives them. Sorting the sides makes the result the same in portrait and landscape: 720 by
    // 1600 gives 55, since 1600 > 1440, while 720 by 1440 is exactly double and gives 0.
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    return longer > 2 * shorter ? kSafeHeight : 0;
}

bool CPlatformDelegate::isDeviceIPhoneX() const {
    const Size window = visibleSize();
    // Stricter than getPhoneSafeHeight, and for portrait only. A window of 720 by 1480 has a ratio
    // of about 2.06: it gets the safe height but is not counted here. In landscape the ratio is
    // below 1, so the answer is false.
    return window.height / window.width >= 2.1f;
}

void CPlatformDelegate::doSetHorizontalAlignment(EHAligment alignment) {
    // Java receives the enumerator's position, 0 for Left, 1 for Center and 2 for Right, so their
    // order is part of the interface.
    java_.call_Java_Void_Int("setHorizontalAlignment", static_cast<int>(alignment));
}

bool CPlatformDelegate::getEnableShake() const {
    return store().getBool(kEnableShakeKey);
}

// Only stores the choice. doShake and onVibrate do not read it, so a caller that wants to respect
// it has to ask first.
void CPlatformDelegate::setEnableShake(bool enabled) {
    store().setBool(kEnableShakeKey, enabled);
}

void CPlatformDelegate::doShake(int value) {
    java_.call_Java_Void_Int("doShake", value);
}

void CPlatformDelegate::onVibrate(int value) {
    java_.call_Java_Void_Int("vibrate", value);
}

void CPlatformDelegate::onCancelVibrate() {
    java_.call_Java_Void_Void("cancelVibrate");
}

bool CPlatformDelegate::isNetworkConnected() const {
    return java_.call_Java_Bool_Void("isNetworkConnected");
}

std::string CPlatformDelegate::getDeviceIdentify() const {
    return java_.call_Java_String_Void("GetDeviceIdentify");
}

std::string CPlatformDelegate::getReleaseVersion() const {
    return java_.call_Java_String_Void("GetReleaseVersion");
}

int CPlatformDelegate::getTotalMemory() const {
    return java_.call_Java_Int_Void("getTotalMemory");
}

int CPlatformDelegate::getFreeMemory() const {
    return java_.call_Java_Int_Void("getFreeMemory");
}

std::string CPlatformDelegate::getInternalToatalSpace() const {
    return java_.call_Java_String_Void("getInternalToatalSpace");
}

void showToast(const std::string& text) {
    // A reference, so that the assignment below updates the shared time and not a copy.
    std::int64_t& lastTime = instance<ToastThrottle>()->lastTime;
    const std::int64_t now = Clock::nowMillis();
    // A last toast ahead of now was shown under a clock that has since gone back, and holds nothing back.
    if (now >= lastTime && now - lastTime <= kToastPauseMillis)
        return;
    // Only a toast that is shown moves the time. After one at 10000, a call at 12000 is dropped
    // and one at 12001 is shown; a steady stream of calls thus still gets a toast through now and
    // then.
    lastTime = now;
    CPlatformDelegate::getInstance()->doAlert(text);
}

void sendEvent(const std::string& name) {
    CPlatformDelegate::getInstance()->doEventByName(name);
}
