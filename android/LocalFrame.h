// Frees every local reference made during its life. One native call runs a whole frame of the game, so
// they would pile up otherwise.
#pragma once

#include <jni.h>

namespace jni {

class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env), open_(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { close(nullptr); }

    // Ends the frame early, and carries one reference over into the frame around it.
    jobject close(jobject survivor) {
        if (!open_)
            return survivor;
        open_ = false;
        return env_->PopLocalFrame(survivor);
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* env_;
    bool open_;
};

} // namespace jni
