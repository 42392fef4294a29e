// Text between UTF-8 and Java strings. JNI's own "UTF" functions speak a dialect that mangles whatever lies
// outside the Basic Multilingual Plane, so these leave the conversion to Java's character set.
#pragma once

#include <jni.h>
#include <string>
#include <string_view>

namespace jni {

// A new local reference; null, with an exception pending, when memory has run out.
jstring toJava(JNIEnv* env, std::string_view text);
// Empty for null.
std::string fromJava(JNIEnv* env, jstring text);

} // namespace jni
