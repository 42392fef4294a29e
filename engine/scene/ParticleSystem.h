// An emitter of small sprites, described by a particle file and drawn in one call. It emits from the
// moment it is in the scene. Particles stay behind when it moves, unless they are attached.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

class SpriteFrame;
struct Quad;

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleRecipe recipe);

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

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        // Where in the world the emitter stood at its birth; its position is measured from there.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        Color startColor;
        Color endColor;
    };

    void emit(float dt);
    Particle spawn(Vec2 birthplace);
    void move(Particle& particle, float dt) const;
    Quad quadOf(const Particle& particle, Vec2 origin, Color tint) const;

    float jitter();
    float pick(ParticleRecipe::Range range);
    Color pick(Color color);

    ParticleRecipe recipe_;
    Ref<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    std::uint32_t chance_;
    float elapsed_ = 0;
    // Particles that are due, with the fraction carried from frame to frame.
    float owed_ = 0;
    bool emitting_ = false;
    bool removesWhenDone_ = false;
};

} // namespace engine
