// The Java part of a real virtual machine. A method is looked up anew for every call, and no call leaves an
// exception pending or a local reference behind. A method that throws answers its type's default.
#pragma once

#include "engine/java/Java.h"

#include <jni.h>

namespace jni {

inline constexpr jint kVersion = JNI_VERSION_1_6;

class JniJava : public engine::Java {
public:
    explicit JniJava(JavaVM* machine) : machine_(machine) {}

    // Calls are made from inside the renderer's natives, where the application's own class loader does the
    // finding. On a thread that Java does not know, every method is missing.
    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;

private:
    JavaVM* machine_;
};

} // namespace jni
