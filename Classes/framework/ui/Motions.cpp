/*
 * Each call builds a new action for the caller to run; scaleTo starts from the node's present
 * scale, so the size that popIn and popUp grow from is the caller's to set.
 */
#include "framework/ui/Motions.h"

#include "engine/actions/Actions.h"

using namespace engine;
using namespace engine::act;

Action* popIn() {
    return sequence(scaleTo(0.15f, 1.05f), scaleTo(0.1f, 1));
}

Action* popUp() {
    return sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1));
}

Action* riseAndFade() {
    // Takes 2 s in all: 0.2 to rise, 1.5 to stay and 0.3 to fade.
    return sequence(together(moveBy(0.2f, {0, 50}), fadeIn(0.2f)), wait(1.5f), fadeOut(0.3f), removeSelf());
}

Action* pulse() {
    return forever(sequence(wait(0.01f), scaleTo(0.5f, 0.95f), scaleTo(0.5f, 1)));
}

Action* spin(float period) {
    return forever(rotateBy(period, 360));
}

Action* glow(float fadeTime, int low, int high) {
    return forever(sequence(fadeTo(fadeTime, low), fadeTo(fadeTime, high)));
}
