// Calls the static methods of one Java class, each call named after its result and its arguments.
// A missing class or method is no error: nothing happens, and the result is false, zero or empty.
#pragma once

#include <string>

class CJavaHelper {
public:
    explicit CJavaHelper(const char* classPath) : classPath_(classPath) {}

    void call_Java_Void_Void(const char* method) const;
    void call_Java_Void_Bool(const char* method, bool value) const;
    void call_Java_Void_Int(const char* method, int value) const;
    void call_Java_Void_String(const char* method, const std::string& text) const;
    void call_Java_Void_String2(const char* method, const std::string& first,
                                const std::string& second) const;
    void call_Java_Void_String3(const char* method, const std::string& first, const std::string& second,
                                const std::string& third) const;
    void call_Java_Void_StringInt(const char* method, const std::string& text, int value) const;

    bool call_Java_Bool_Void(const char* method) const;
    bool call_Java_Bool_Int(const char* method, int value) const;
    bool call_Java_Bool_String(const char* method, const std::string& text) const;
    bool call_Java_Bool_String2(const char* method, const std::string& first,
                                const std::string& second) const;

    std::string call_Java_String_Void(const char* method) const;
    std::string call_Java_String_String(const char* method, const std::string& text) const;

    int call_Java_Int_Void(const char* method) const;
    int call_Java_Int_String(const char* method, const std::string& text) const;

    float call_Java_Float_Void(const char* method) const;
    float call_Java_Float_String(const char* method, const std::string& text) const;

private:
    std::string classPath_;
};
