// What loading the library sets up, before the GL thread has done anything.
#pragma once

#include <jni.h>

namespace engine {
class Application;
}

// The start-up hook: makes the application, in place of any earlier one.
extern "C" JNIEXPORT void plankor_start_up(JNIEnv* env);

namespace jni {

engine::Application& application();

} // namespace jni
