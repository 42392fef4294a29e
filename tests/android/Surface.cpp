// The natives of test.Surface: the GL context that a phone would supply.

#include "drive/OffscreenContext.h"

#include <GLES2/gl2.h>
#include <jni.h>
#include <memory>

namespace {
std::unique_ptr<drive::OffscreenContext> context;
}

extern "C" {

JNIEXPORT void Java_test_Surface_open(JNIEnv*, jclass, jint width, jint height) {
    context = std::make_unique<drive::OffscreenContext>(width, height);
}

JNIEXPORT void Java_test_Surface_close(JNIEnv*, jclass) {
    context.reset();
}

JNIEXPORT jint Java_test_Surface_colorAt(JNIEnv*, jclass, jint x, jint y) {
    GLubyte pixel[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

} // extern "C"
