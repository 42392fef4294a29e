/*
 * Puts a timeline on a node as an action, then starts the wanted part of it, looped or once.
 */
#include "framework/helper/TimelinePlay.h"

#include "engine/scene/Node.h"
#include "engine/scenefile/Timeline.h"

using namespace engine;

namespace {

bool attach(Node* node, Timeline* timeline, std::function<void()> onEnd = {}) {
    if (!node || !timeline)
        return false;
    // Set even when empty, so a looped run does not call the handler an earlier single run left
    // behind.
    timeline->setEndHandler(std::move(onEnd));
    node->run(timeline);
    return true;
}

} // namespace

void playLooped(Node* node, Timeline* timeline, std::string_view animation) {
    if (attach(node, timeline))
        timeline->play(animation, true);
}

void playLooped(Node* node, Timeline* timeline, int firstFrame, int lastFrame) {
    if (attach(node, timeline))
        timeline->play(firstFrame, lastFrame, true);
}

void playOnce(Node* node, Timeline* timeline, std::string_view animation, std::function<void()> onEnd) {
    if (attach(node, timeline, std::move(onEnd)))
        timeline->play(animation, false);
}

void playOnce(Node* node, Timeline* timeline, int firstFrame, int lastFrame, std::function<void()> onEnd) {
    if (!attach(node, timeline, std::move(onEnd)))
        return;
    // A range such as 0 to 0 picks the overload without frames; playLooped has no such case.
    if (firstFrame == lastFrame)
        timeline->play(false);
    else
        timeline->play(firstFrame, lastFrame, false);
}
