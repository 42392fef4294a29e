// The Java platform class: remote configuration, and analytics events that carry parameters.
#pragma once

#include "framework/platform/CJavaHelper.h"

#include <string>
#include <vector>

class PlatformHelper {
public:
    static PlatformHelper* getInstance();

    // A key without a value gives zero, false or empty text.
    int getRemoteInt(const std::string& key) const;
    bool getRemoteBool(const std::string& key) const;
    float getRemoteFloat(const std::string& key) const;
    std::string getRemoteString(const std::string& key) const;
    void updateRemoteConfig();

    void doEventByName(const std::string& name);
    [[gnu::format(printf, 2, 3)]] void doEventByFormat(const char* format, ...);
    void doEventByValue(const std::string& name, const std::string& key, const std::string& value);
    void doEventByValue(const std::string& name, const std::string& key, int value);
    void doEventByValue2(const std::string& name, const std::string& key1, int value1,
                         const std::string& key2, int value2);
    // The keys and the values are each joined by "&".
    void doEventByParam(const std::string& name, const std::string& keys, const std::string& values);
    void doEventByParam(const std::string& name, const std::vector<std::string>& keys,
                        const std::vector<std::string>& values);
    void doEventAdjust(const std::string& token);
    void doEventFacebook(const std::string& name);

    std::string getVersionName() const;
    int getVersionCode() const;

    // Joins the items. The separator is meant to be one character long.
    static std::string Vec_To_Str(const std::vector<std::string>& list, const std::string& separator);

private:
    CJavaHelper java_{"org/orbix/cpp/sdk/VantorDelegate"};
};
