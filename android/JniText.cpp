/*
 * Converts text by handing bytes and a charset name to Java's `String` class, through its
 * constructor in one direction and `getBytes` in the other. Each function works in a local frame,
 * so that repeated calls do not pile up references.
 */
#include "android/JniText.h"

#include "android/LocalFrame.h"

namespace jni {

namespace {
constexpr char kStringClass[] = "java/lang/String";
constexpr char kCharset[] = "UTF-8";
} // namespace

jstring toJava(JNIEnv* env, std::string_view text) {
    LocalFrame frame(env);
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (!bytes)
        return nullptr;
    // The length is passed on, so zero bytes within the text survive.
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass(kStringClass);
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // Closing the frame with the string keeps that one reference for the caller; the others go.
    return static_cast<jstring>(
        frame.close(env->NewObject(type, constructor, bytes, env->NewStringUTF(kCharset))));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kCharset)));
    if (env->ExceptionCheck())
        return {};
    // Counts bytes, not characters: "é" gives 2.
    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace jni
