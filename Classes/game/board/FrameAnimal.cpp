/*
 * Chains key frames into one action: each step moves, turns, scales and fades together, so a key
 * that repeats the previous pose acts as a hold.
 */
#include "game/board/FrameAnimal.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::act;

Action* getCustomAnimal(std::span<const FrameAnimalInfo> frames, bool removeAtEnd) {
    std::vector<Action*> steps;
    const FrameAnimalInfo* previous = nullptr;
    for (const FrameAnimalInfo& key : frames) {
        float time = 0;
        // The first key takes no time, whatever its frame number. Later ones last the gap: frames
        // 12 to 20 give 8 / 60, about 0.13 s.
        if (previous) {
            time = static_cast<float>(key.frame - previous->frame) / 60;
            logDebug("getCustomAnimal time = %f", time);
        }
        steps.push_back(together(moveTo(time, key.position), rotateTo(time, key.rotation),
                                 scaleTo(time, key.scale.x, key.scale.y), fadeTo(time, key.opacity & 0xff)));
        previous = &key;
    }
    if (removeAtEnd)
        steps.push_back(removeSelf());
    return sequence(steps);
}
