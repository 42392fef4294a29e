/*
 * Turns a `JavaCall` into a static method call through JNI and its result back into a `JavaValue`.
 * `call` finds the class and method, `invoke` converts the arguments and picks the JNI function by
 * return type. An empty optional means that the method could not be reached, while one that threw
 * is logged and gives the default.
 */
#include "android/JniJava.h"

#include "android/JniText.h"
#include "android/LocalFrame.h"
#include "engine/core/Log.h"

using namespace engine;

namespace jni {

namespace {

bool clearException(JNIEnv* env) {
    // Asked before clearing, which would wipe out the answer.
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

jvalue toArgument(JNIEnv* env, const JavaValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    if (const int* number = std::get_if<int>(&value))
        return {.i = *number};
    if (const float* number = std::get_if<float>(&value))
        return {.f = *number};
    const auto* text = std::get_if<std::string>(&value);
    // A value that is none of the four types is passed as a null reference.
    return {.l = text ? toJava(env, *text) : nullptr};
}

// The result means nothing when an exception is pending afterwards.
JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, const JavaCall& call) {
    std::vector<jvalue> values;
    for (const JavaValue& argument : call.arguments) {
        values.push_back(toArgument(env, argument));
        // Making a string can fail with an exception pending, and JNI allows hardly any call in
        // that state.
        if (env->ExceptionCheck())
            return {};
    }
    const jvalue* arguments = values.data();
    // The last character of a signature tells the return type: `(I)Z` returns a boolean. A final
    // `;` stands for an object, which is taken to be a string.
    switch (call.signature.back()) {
    case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    case 'I': return env->CallStaticIntMethodA(type, method, arguments);
    case 'F': return env->CallStaticFloatMethodA(type, method, arguments);
    case ';': {
        auto text = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments));
        return env->ExceptionCheck() ? std::string() : fromJava(env, text);
    }
    default: env->CallStaticVoidMethodA(type, method, arguments); return {};
    }
}

} // namespace

std::optional<JavaValue> JniJava::call(const JavaCall& call) {
    JNIEnv* env = nullptr;
    if (machine_->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK)
        return std::nullopt;

    // Frees the class, the string arguments and a returned string on every way out. The result
    // holds a C++ copy, so it outlives the frame.
    const LocalFrame frame(env);
    jclass type = env->FindClass(call.classPath.c_str());
    jmethodID method =
        type ? env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    // The exception is cleared first, so that a failed lookup does not leave it pending.
    if (clearException(env) || !method)
        return std::nullopt;

    JavaValue result = invoke(env, type, method, call);
    if (!clearException(env))
        return result;
    logError("%s.%s threw an exception", call.classPath.c_str(), call.method.c_str());
    return call.defaultResult();
}

} // namespace jni
