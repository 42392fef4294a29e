/*
 * Runs when Java loads the library, and prepares logging, the way into Java and the application.
 * `application` may be used only after that, as it dereferences a pointer that `plankor_start_up`
 * fills.
 */
#include "android/Library.h"

#include "android/JniJava.h"
#include "app/GameApplication.h"
#include "engine/core/Log.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

std::unique_ptr<engine::Application> currentApplication;

void logToSystem() {
#ifdef __ANDROID__
    engine::setLogSink([](engine::LogLevel level, const std::string& line) {
        const int priority = level == engine::LogLevel::Error ? ANDROID_LOG_ERROR : ANDROID_LOG_DEBUG;
        // The line goes in as an argument, so a percent sign in it is not read as a format.
        __android_log_print(priority, "main", "%s", line.c_str());
    });
#endif
}

} // namespace

engine::Application& jni::application() {
    return *currentApplication;
}

void plankor_start_up(JNIEnv*) {
    engine::logDebug("Plankor is starting up");
    currentApplication = createGameApplication();
}

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), jni::kVersion) != JNI_OK)
        return JNI_ERR;
    // Comes first, so that the start-up message already reaches the system log.
    logToSystem();
    // Never destroyed: the GL thread may still be calling while the process exits.
    static auto* const javaPart = new jni::JniJava(machine);
    // Installed before the application is made, so that its construction can already call Java.
    engine::installJava(javaPart);
    plankor_start_up(env);
    return jni::kVersion;
}
