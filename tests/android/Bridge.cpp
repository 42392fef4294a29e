// The native of test.BridgeTest: one call through the JNI side of engine/java, of any shape.

#include "android/JniJava.h"
#include "android/JniText.h"
#include "engine/java/JavaTable.h"

// A method that takes arguments gets the text, -7, true and 0.5. The result comes back as text.
extern "C" JNIEXPORT jstring Java_test_BridgeTest_call(JNIEnv* env, jclass, jstring type, jstring method,
                                                       jstring signature, jstring text) {
    engine::JavaCall call{jni::fromJava(env, type), jni::fromJava(env, method),
                          jni::fromJava(env, signature)};
    if (!call.signature.starts_with("()"))
        call.arguments = {jni::fromJava(env, text), -7, true, 0.5f};
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    const auto result = jni::JniJava(machine).call(call);
    return env->ExceptionCheck() ? nullptr : jni::toJava(env, result ? engine::toText(*result) : "missing");
}
