/*
 * Turns typed C++ calls into calls of static Java methods. Each member function passes its
 * arguments to callStatic, which builds the JNI signature from their types, packs the values and
 * hands both to the engine's Java bridge. The result type is named explicitly at each call, since
 * it cannot be deduced from the arguments. The only state is the class path given at construction.
 */
#include "framework/platform/CJavaHelper.h"

#include "engine/java/Java.h"

namespace {

// Types without a code keep this null, so only the five specialised below may reach callStatic.
// The match is exact: a string literal would not count as std::string.
template <class T>
constexpr const char* kTypeCode = nullptr;
template <>
constexpr const char* kTypeCode<void> = "V";
template <>
constexpr const char* kTypeCode<bool> = "Z";
template <>
constexpr const char* kTypeCode<int> = "I";
template <>
constexpr const char* kTypeCode<float> = "F";
// The semicolon belongs to the code: it ends the class name, as codes follow one another without
// separators.
template <>
constexpr const char* kTypeCode<std::string> = "Ljava/lang/String;";

// The signature is spelled from the native types, so the two cannot disagree.
template <class Result, class... Args>
Result callStatic(const std::string& classPath, const char* method, const Args&... arguments) {
    // The fold starts from a std::string, so every + joins text. A string and an int with a bool
    // result give "(Ljava/lang/String;I)Z", and no arguments with no result give "()V".
    const std::string signature = (std::string("(") + ... + kTypeCode<Args>)+")" + kTypeCode<Result>;
    const engine::JavaCall call{classPath, method, signature, {engine::JavaValue(arguments)...}};
    // Void has no value to return, so ask is not even instantiated for it.
    if constexpr (std::is_void_v<Result>)
        engine::java().call(call);
    else
        return engine::java().ask<Result>(call);
}

} // namespace

void CJavaHelper::call_Java_Void_Void(const char* method) const {
    callStatic<void>(classPath_, method);
}

void CJavaHelper::call_Java_Void_Bool(const char* method, bool value) const {
    // The argument stays a bool, so the Java method must take a boolean: "(Z)V", not "(I)V".
    callStatic<void>(classPath_, method, value);
}

void CJavaHelper::call_Java_Void_Int(const char* method, int value) const {
    callStatic<void>(classPath_, method, value);
}

void CJavaHelper::call_Java_Void_String(const char* method, const std::string& text) const {
    callStatic<void>(classPath_, method, text);
}

void CJavaHelper::call_Java_Void_String2(const char* method, const std::string& first,
                                         const std::string& second) const {
    callStatic<void>(classPath_, method, first, second);
}

void CJavaHelper::call_Java_Void_String3(const char* method, const std::string& first,
                                         const std::string& second, const std::string& third) const {
    callStatic<void>(classPath_, method, first, second, third);
}

void CJavaHelper::call_Java_Void_StringInt(const char* method, const std::string& text, int value) const {
    callStatic<void>(classPath_, method, text, value);
}

bool CJavaHelper::call_Java_Bool_Void(const char* method) const {
    return callStatic<bool>(classPath_, method);
}

bool CJavaHelper::call_Java_Bool_Int(const char* method, int value) const {
    return callStatic<bool>(classPath_, method, value);
}

bool CJavaHelper::call_Java_Bool_String(const char* method, const std::string& text) const {
    return callStatic<bool>(classPath_, method, text);
}

bool CJavaHelper::call_Java_Bool_String2(const char* method, const std::string& first,
                                         const std::string& second) const {
    return callStatic<bool>(classPath_, method, first, second);
}

std::string CJavaHelper::call_Java_String_Void(const char* method) const {
    return callStatic<std::string>(classPath_, method);
}

std::string CJavaHelper::call_Java_String_String(const char* method, const std::string& text) const {
    return callStatic<std::string>(classPath_, method, text);
}

int CJavaHelper::call_Java_Int_Void(const char* method) const {
    // Zero may also mean that the method is missing.
    return callStatic<int>(classPath_, method);
}

int CJavaHelper::call_Java_Int_String(const char* method, const std::string& text) const {
    return callStatic<int>(classPath_, method, text);
}

float CJavaHelper::call_Java_Float_Void(const char* method) const {
    return callStatic<float>(classPath_, method);
}

float CJavaHelper::call_Java_Float_String(const char* method, const std::string& text) const {
    return callStatic<float>(classPath_, method, text);
}
