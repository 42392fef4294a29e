// The static natives of org.orbix.engine.EngineRenderer, through which the Java part runs the game. All are
// called on the GL thread; docs/android.md has their declarations and their order.

#include "android/JniText.h"
#include "android/Library.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Instance.h"
#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// Exists from a successful launch to the end of the run. Events outside that time are dropped.
struct Run {
    // In pixels. `touch` needs it to turn y round.
    float surfaceHeight = 0;
    // Empty until the first frame.
    std::optional<jlong> lastFrameNanos;
};

// Null outside a run, which is how the natives below know to do nothing.
Run* run() {
    return existingInstance<Run>();
}

// The layout keeps the shape it had at launch, and is centred in a surface of another.
void fitToSurface(Size surface) {
    View& view = *stage().view();
    const Size frame = view.frameSize();
    // The smaller ratio makes the whole layout fit. A 1080x1920 frame in a 1200x1920 surface gets
    // min(1.11, 1) = 1 and is shown 1080 wide, with 60 pixels free on either side.
    const float scale = std::min(surface.width / frame.width, surface.height / frame.height);
    const Size shown(frame.width * scale, frame.height * scale);
    view.setViewport({(surface.extent() - shown.extent()) / 2.0f, shown});
    run()->surfaceHeight = surface.height;
}

// From the system's masked motion action.
std::optional<TouchPhase> phaseOf(jint action) {
    // A further finger has codes of its own for down and up, but means the same here, as the
    // finger is passed separately. Other actions give no phase and are dropped.
    enum { kDown = 0, kUp = 1, kMove = 2, kCancel = 3, kPointerDown = 5, kPointerUp = 6 };
    switch (action) {
    case kDown:
    case kPointerDown: return TouchPhase::Began;
    case kUp:
    case kPointerUp: return TouchPhase::Ended;
    case kMove: return TouchPhase::Moved;
    case kCancel: return TouchPhase::Cancelled;
    default: return std::nullopt;
    }
}

// From the system's key code.
std::optional<Key> keyOf(jint code) {
    // Keys not listed are reported to Java as not handled.
    enum { kBack = 4, kEnter = 66, kDelete = 67 };
    switch (code) {
    case kBack: return Key::Back;
    case kEnter: return Key::Enter;
    case kDelete: return Key::Backspace;
    default: return std::nullopt;
    }
}

} // namespace

extern "C" {

// Needs the application but no run. The order of the seven values is a contract with the Java
// side, which receives a bare array.
JNIEXPORT jintArray Java_org_orbix_engine_EngineRenderer_contextAttributes(JNIEnv* env, jclass) {
    const ContextAttributes wanted = jni::application().contextAttributes();
    const std::array values{wanted.red,   wanted.green,   wanted.blue,        wanted.alpha,
                            wanted.depth, wanted.stencil, wanted.multisamples};
    jintArray result = env->NewIntArray(values.size());
    // Null means that an out-of-memory error is pending; Java throws it on return.
    if (result)
        env->SetIntArrayRegion(result, 0, values.size(), values.data());
    return result;
}

JNIEXPORT jboolean Java_org_orbix_engine_EngineRenderer_launch(JNIEnv* env, jclass, jstring assetsFolder,
                                                               jstring writableFolder, jint width,
                                                               jint height) {
    // Refuses a second launch during a run, and an empty surface.
    if (run() || width <= 0 || height <= 0)
        return JNI_FALSE;
    // The folders are set before the stage launches the application, so that it can find its files
    // from the start.
    files().setPackagedRoot(jni::fromJava(env, assetsFolder));
    files().setWritableFolder(jni::fromJava(env, writableFolder));
    mixer().open();
    const Size surface(width, height);
    if (!stage().launch(jni::application(), surface)) {
        // Takes down what was begun. No `Run` exists yet, so later events are still ignored.
        Stage::shutdown();
        return JNI_FALSE;
    }
    // Must come before `fitToSurface`, which writes the surface height into it.
    instance<Run>();
    fitToSurface(surface);
    return JNI_TRUE;
}

JNIEXPORT jboolean Java_org_orbix_engine_EngineRenderer_frame(JNIEnv*, jclass, jlong nanos) {
    if (!run())
        return JNI_FALSE;
    // The first frame has no predecessor and so gets a step of 0. Later ones get the difference:
    // 16,666,667 ns become about 0.0167 s. The subtraction is done in 64 bits, because a float
    // could not tell two such large times apart.
    const jlong previous = std::exchange(run()->lastFrameNanos, nanos).value_or(nanos);
    stage().step(static_cast<float>(nanos - previous) * 1e-9f);
    stage().draw();
    // False tells the caller that the game wants to quit, and is also the answer when there is no
    // run.
    return !stage().isQuitting();
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_surfaceChanged(JNIEnv*, jclass, jint width, jint height) {
    // A surface without area keeps the former viewport, since a scale of 0 would leave nothing to
    // see.
    if (run() && width > 0 && height > 0)
        fitToSurface(Size(width, height));
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_contextRecreated(JNIEnv*, jclass) {
    // A new GL context has none of the textures, buffers or shaders of the old one.
    if (run())
        stage().contextRecreated();
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_touch(JNIEnv*, jclass, jint action, jint finger, jfloat x,
                                                          jfloat y) {
    // The system counts y downwards from the top and the view upwards from the bottom: in a
    // surface 1920 high, y = 100 becomes 1820. The result is then converted from pixels to the
    // layout's points.
    if (const auto phase = phaseOf(action); phase && run())
        stage().touch(*phase, finger, stage().view()->toPoints({x, run()->surfaceHeight - y}));
}

// True tells Java that the game has taken the key; for false it can let the system act on it.
JNIEXPORT jboolean Java_org_orbix_engine_EngineRenderer_key(JNIEnv*, jclass, jint code, jboolean down) {
    const auto key = keyOf(code);
    if (!key || !run())
        return JNI_FALSE;
    if (down)
        stage().pressKey(*key);
    else
        stage().releaseKey(*key);
    return JNI_TRUE;
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_typeText(JNIEnv* env, jclass, jstring text) {
    if (run())
        stage().typeText(jni::fromJava(env, text));
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_focusLost(JNIEnv*, jclass) {
    // The up event of a finger may never arrive once the window has lost focus, which would leave
    // that touch held down.
    if (run())
        stage().cancelTouches();
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_pause(JNIEnv*, jclass) {
    if (run())
        stage().enterBackground();
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_resume(JNIEnv*, jclass) {
    if (run())
        stage().enterForeground();
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_takeReports(JNIEnv*, jclass) {
    if (run())
        stage().takeReports();
}

JNIEXPORT void Java_org_orbix_engine_EngineRenderer_shutDown(JNIEnv*, jclass) {
    if (run())
        Stage::shutdown();
}

} // extern "C"
