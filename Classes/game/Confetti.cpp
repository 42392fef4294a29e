/*
 * Starts a particle effect on a given node, and does not even create it when there is no node to
 * hold it.
 */
#include "game/Confetti.h"

#include "engine/scene/ParticleSystem.h"

using namespace engine;

Node* throwConfetti(Node* parent, Vec2 position, int zOrder) {
    ParticleSystem* confetti = parent ? ParticleSystem::create("particle/levelup.plist") : nullptr;
    if (!confetti)
        return nullptr;
    confetti->setRemovesWhenDone(true);
    return parent->add(confetti, position, zOrder);
}
