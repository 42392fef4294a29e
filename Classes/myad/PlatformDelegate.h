// The Java functions class: toasts, analytics, rating, sharing, web pages and what it knows of the device.
#pragma once

#include "framework/platform/CJavaHelper.h"

#include <functional>
#include <string>

class CPlatformDelegate {
public:
    enum class EHAligment { Left, Center, Right };

    static CPlatformDelegate* getInstance();

    // A toast, at once. Most callers want `showToast`.
    void doAlert(const std::string& text);

    void doEventByName(const std::string& name);
    [[gnu::format(printf, 2, 3)]] void doEventFormat(const char* format, ...);
    void doEventVaule(const std::string& name, int value);
    void doEventFacebook(const std::string& name);
    void doEventAdjust(const std::string& token);
    void setPlayerLevel(int level);
    std::string getOnlineParam(const std::string& key) const;

    // The store's rating page, or a review without leaving the game.
    void doRate(bool inAppReview);
    void openWebUrl(const std::string& address);
    void doOpenStoreUrl(const std::string& address);
    void doOpenStoreUrlForQuorvalen(const std::string& address);
    void doListDeveloperApps(const std::string& name);
    void showAppWall();
    void doSendEmail();

    // `closed` runs whenever the chooser closes, until the next request replaces it.
    void doShareText(const std::string& text, const std::function<void()>& closed = {});
    void doShareImage(const std::string& first, const std::string& second, const std::string& third,
                      const std::function<void()>& closed = {});
    void onShareChooserClose();
    bool doCopyPictureToPhoto(const std::string& path, const std::string& name, bool flag);

    // How far top bars move down on a tall screen, in points.
    float getPhoneSafeHeight() const;
    bool isDeviceIPhoneX() const;
    int isDeviceIPhoneXSh() const { return isDeviceIPhoneX() ? -90 : 0; }
    int isDeviceIPhoneXXh() const { return isDeviceIPhoneX() ? 70 : 0; }
    void doSetHorizontalAlignment(EHAligment alignment);

    // Not the game's own vibration switch, which is GameData's.
    bool getEnableShake() const;
    void setEnableShake(bool enabled);
    void doShake(int value);
    void onVibrate(int value);
    void onCancelVibrate();

    bool isNetworkConnected() const;
    std::string getDeviceIdentify() const;
    std::string getReleaseVersion() const;
    int getTotalMemory() const;
    int getFreeMemory() const;
    std::string getInternalToatalSpace() const;

private:
    std::function<void()> shareClosedCallback_;
    CJavaHelper java_{"org/orbix/cpp/FunctionLibrary"};
};

// A toast that is dropped when the last one shown through here is no more than two seconds old.
void showToast(const std::string& text);

// Short for CPlatformDelegate::doEventByName.
void sendEvent(const std::string& name);
