/*
 * Passes remote configuration, analytics events and version queries to one Java class through
 * java_. Values are asked from Java on each request and not cached here. The event methods that
 * take numbers or lists first turn them into text and end in an overload that takes only strings,
 * which makes the Java call.
 */
#include "framework/platform/PlatformHelper.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"

PlatformHelper* PlatformHelper::getInstance() {
    return engine::instance<PlatformHelper>();
}

int PlatformHelper::getRemoteInt(const std::string& key) const {
    return java_.call_Java_Int_String("getRemoteIntValue", key);
}

bool PlatformHelper::getRemoteBool(const std::string& key) const {
    return java_.call_Java_Bool_String("getRemoteBoolValue", key);
}

float PlatformHelper::getRemoteFloat(const std::string& key) const {
    return java_.call_Java_Float_String("getRemoteFloatValue", key);
}

std::string PlatformHelper::getRemoteString(const std::string& key) const {
    return java_.call_Java_String_String("getRemoteStringValue", key);
}

void PlatformHelper::updateRemoteConfig() {
    java_.call_Java_Void_Void("updateRemoteConfig");
}

void PlatformHelper::doEventByName(const std::string& name) {
    java_.call_Java_Void_String("doEventByName", name);
}

void PlatformHelper::doEventByFormat(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The text is complete before va_end closes the list, and every va_start needs its va_end in
    // the same function.
    const std::string name = engine::formatList(format, arguments);
    va_end(arguments);
    doEventByName(name);
}

void PlatformHelper::doEventByValue(const std::string& name, const std::string& key,
                                    const std::string& value) {
    java_.call_Java_Void_String3("doEventByValue", name, key, value);
}

void PlatformHelper::doEventByValue(const std::string& name, const std::string& key, int value) {
    // The converted value is a std::string, so this picks the string overload and does not call
    // itself.
    doEventByValue(name, key, std::to_string(value));
}

void PlatformHelper::doEventByValue2(const std::string& name, const std::string& key1, int value1,
                                     const std::string& key2, int value2) {
    // Keys "a" and "b" with 3 and 40 are sent as "a&b" and "3&40".
    doEventByParam(name, std::vector{key1, key2},
                   std::vector{std::to_string(value1), std::to_string(value2)});
}

void PlatformHelper::doEventByParam(const std::string& name, const std::string& keys,
                                    const std::string& values) {
    java_.call_Java_Void_String3("doEventByParam", name, keys, values);
}

void PlatformHelper::doEventByParam(const std::string& name, const std::vector<std::string>& keys,
                                    const std::vector<std::string>& values) {
    // A key and its value are tied by position alone, so both lists need the same length and no
    // item may contain "&".
    doEventByParam(name, Vec_To_Str(keys, "&"), Vec_To_Str(values, "&"));
}

void PlatformHelper::doEventAdjust(const std::string& token) {
    java_.call_Java_Void_String("doEventAdjust", token);
}

void PlatformHelper::doEventFacebook(const std::string& name) {
    java_.call_Java_Void_String("doEventFacebook", name);
}

std::string PlatformHelper::getVersionName() const {
    return java_.call_Java_String_Void("getVersionName");
}

int PlatformHelper::getVersionCode() const {
    return java_.call_Java_Int_Void("getVersionCode");
}

std::string PlatformHelper::Vec_To_Str(const std::vector<std::string>& list, const std::string& separator) {
    std::string joined;
    for (const std::string& item : list)
        joined += item + separator;
    // The loop leaves a separator after the last item, as in "a&b&", and one character is cut off.
    // An empty result is left alone, because pop_back on an empty string is undefined.
    if (!joined.empty())
        joined.pop_back();
    return joined;
}
