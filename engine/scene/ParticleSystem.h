// An emitter of small sprites, described by a particle file and drawn in one call. It emits from the
// moment it is in the scene. Particles stay behind when it moves, unless they are attached.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // Null, and reported, when the file is missing or malformed.
    static ParticleSystem* create(std::string_view path);

    // Starts over, with no particles.
    void restart();
    // Lets the living particles end.
    void stopEmitting();
    bool isEmitting() const;
    int particleCount() const;

    // Seconds of emission; below 0 is endless.
    void setDuration(float seconds);
    void setAttached(bool attached);
    void setPicture(std::string_view picture);
    // It leaves its parent once it has stopped and its last particle has ended.
    void setRemovesWhenDone(bool removes);

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
