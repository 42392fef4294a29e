/*
 * Simulates and draws the particles of one emitter. Each update ages and moves the living, drops
 * the ended and then adds those that are due, so a newborn is first drawn at age 0 and the freed
 * places count towards the limit. Every random value comes from one generator per emitter, seeded
 * in order of construction. Positions are kept relative to the birthplace, and drawing decides
 * whether that or the node itself is the origin.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Instance.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Life is a divisor when progress is worked out, so it must not reach 0.
constexpr float kShortestLife = 0.01f;

// No two emitters of a run look alike, and every run looks the same.
struct Seeds {
    // The step is odd and the sum wraps, so seeds repeat only after 2^32 calls. It also keeps 0
    // away until then, a state the generator could never leave.
    std::uint32_t next() { return last += 0x9E3779B9; }

    std::uint32_t last = 0;
};

Vec2 heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

Vec2 turnedLeft(Vec2 vector) {
    return {-vector.y, vector.x};
}

} // namespace

// The picture is looked up through the member, as the parameter has been moved from by then; this
// needs the recipe declared before the frame. The emitter has its own copy, so its setters don't
// alter the stored recipe.
ParticleSystem::ParticleSystem(ParticleRecipe recipe)
    : recipe_(std::move(recipe)), frame_(frames().picture(recipe_.picture)),
      chance_(instance<Seeds>()->next()) {
    particles_.reserve(recipe_.maxParticles);
    restart();
}

ParticleSystem* ParticleSystem::create(std::string_view path) {
    const ParticleRecipe* recipe = ParticleRecipe::load(path);
    auto* system = recipe ? engine::create<ParticleSystem>(*recipe) : nullptr;
    return system && system->frame_ ? system : nullptr;
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    // The burst is simply owed in advance, and comes out at the first update.
    owed_ = static_cast<float>(recipe_.burst);
    emitting_ = true;
}

void ParticleSystem::stopEmitting() {
    emitting_ = false;
}

bool ParticleSystem::isEmitting() const {
    return emitting_;
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(particles_.size());
}

void ParticleSystem::setDuration(float seconds) {
    // Once emission has ended, a longer duration does not resume it; that takes a restart.
    recipe_.duration = seconds;
}

void ParticleSystem::setAttached(bool attached) {
    recipe_.attached = attached;
}

void ParticleSystem::setPicture(std::string_view picture) {
    if (SpriteFrame* frame = frames().picture(picture))
        frame_ = frame;
}

void ParticleSystem::setRemovesWhenDone(bool removes) {
    removesWhenDone_ = removes;
}

std::string ParticleSystem::pictureName() const {
    return frame_ ? frame_->name() : std::string();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Here rather than once, because a removal ends a node's timers.
    setUpdating(true);
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_)
        move(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_)
        emit(dt);
    // Comes last, after emission, so that a burst born in the frame in which emission ends still
    // counts as living.
    if (removesWhenDone_ && !emitting_ && particles_.empty())
        removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const bool endless = recipe_.duration < 0;
    // Only the part of the frame within the duration counts: with a duration of 1, 0.75 elapsed
    // and a frame of 0.5, the rate applies to 0.25 seconds.
    owed_ += recipe_.rate * (endless ? dt : std::clamp(recipe_.duration - elapsed_, 0.0f, dt));
    elapsed_ += dt;
    // Emission may end here while particles are still owed, and they are born below all the same.
    // With a duration of 0, the burst alone appears.
    emitting_ = endless || elapsed_ < recipe_.duration;
    if (owed_ < 1)
        return;

    const Vec2 birthplace = toWorld({});
    for (; owed_ >= 1 && particleCount() < recipe_.maxParticles; --owed_)
        particles_.push_back(spawn(birthplace));
    // At a rate of 10, a frame of 0.25 owes 2.5: two are born and 0.5 is carried over. Whole
    // particles that found no room are dropped here, or they would pour out later as places came
    // free.
    owed_ -= std::floor(owed_);
}

ParticleSystem::Particle ParticleSystem::spawn(Vec2 birthplace) {
    const Vec2 direction = heading(pick(recipe_.angle));
    // The braces evaluate in order, so the order of the fields fixes which random number each one
    // gets; reordering them changes how every effect looks.
    return {
        .birthplace = birthplace,
        .position = recipe_.spread * Vec2{jitter(), jitter()},
        .velocity = direction * pick(recipe_.speed),
        .life = std::max(pick(recipe_.life), kShortestLife),
        .startSize = std::max(pick(recipe_.startSize), 0.0f),
        .endSize = std::max(pick(recipe_.endSize), 0.0f),
        .rotation = pick(recipe_.startRotation),
        .spin = pick(recipe_.spin),
        .startColor = pick(recipe_.startColor),
        .endColor = pick(recipe_.endColor),
    };
}

void ParticleSystem::move(Particle& particle, float dt) const {
    Vec2 acceleration = recipe_.gravity;
    if (recipe_.radialAccel != 0 || recipe_.tangentialAccel != 0) {
        // Outward is away from the birthplace, not from where the emitter is now. The lower bound
        // avoids a division by 0 at the very centre, where the direction becomes zero.
        const Vec2 outward = particle.position / std::max(lengthOf(particle.position), 0.001f);
        acceleration += outward * recipe_.radialAccel + turnedLeft(outward) * recipe_.tangentialAccel;
    }
    // Dividing by the drag slows a particle without ever reversing it: a drag of 10 over 0.5
    // seconds divides the velocity by 6, where subtracting would multiply it by -4.
    particle.velocity = (particle.velocity + acceleration * dt) / (1 + recipe_.drag * dt);
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
    particle.age += dt;
}

// From -1 to 1.
float ParticleSystem::jitter() {
    chance_ ^= chance_ << 13;
    chance_ ^= chance_ >> 17;
    chance_ ^= chance_ << 5;
    // The top 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2, so 1
    // itself is never reached.
    return static_cast<float>(chance_ >> 8) / (1 << 23) - 1;
}

float ParticleSystem::pick(ParticleRecipe::Range range) {
    return range.mean + range.variance * jitter();
}

Color ParticleSystem::pick(Color color) {
    const auto vary = [this](float channel) {
        // Clamped before the cast, since converting a float outside the byte's range is undefined.
        // A variance of 0.1 shifts a channel by up to 25.5.
        return static_cast<std::uint8_t>(
            std::clamp(channel + recipe_.colorVariance * 255 * jitter(), 0.0f, 255.0f));
    };
    return {vary(color.r), vary(color.g), vary(color.b), color.a};
}

Quad ParticleSystem::quadOf(const Particle& particle, Vec2 origin, Color tint) const {
    const float progress = particle.age / particle.life;
    Color color = Color::mix(particle.startColor, particle.endColor, progress) * tint;
    // The test also keeps a fade of 0 from being divided by, as progress is never below 0.
    if (progress < recipe_.fadeIn)
        color.a = static_cast<std::uint8_t>(color.a * progress / recipe_.fadeIn);

    const Vec2 middle = origin + particle.position;
    // Half the width, along the particle's own right. The angle is negated because rotation is
    // clockwise and headings are anticlockwise. A width of 20 with a 40 by 20 picture gives (10,
    // 0) and, upwards, (0, 5).
    const Vec2 right =
        heading(-particle.rotation) * (std::lerp(particle.startSize, particle.endSize, progress) / 2);
    const Vec2 up = turnedLeft(right) * (frame_->size().height / frame_->size().width);
    Quad quad = makeQuad(*frame_->texture(), frame_->rect(), {}, color);
    quad.bottomLeft.position = middle - right - up;
    quad.bottomRight.position = middle + right - up;
    quad.topLeft.position = middle - right + up;
    quad.topRight.position = middle + right + up;
    return quad;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_ || particles_.empty())
        return;
    const Material material{.texture = frame_->texture(),
                            .blend = recipe_.additive ? kBlendAdditive : kBlendNormal};
    const Transform fromWorld = inverseOf(state.transform);
    for (const Particle& particle : particles_) {
        // The birthplace is brought into the node's present space, which cancels the node's
        // movement since the birth. Both origins are at hand each time, so changing the attachment
        // also affects living particles.
        const Vec2 origin = recipe_.attached ? Vec2() : transformPoint(fromWorld, particle.birthplace);
        const Quad quad = quadOf(particle, origin, state.tint);
        renderer.drawQuads(material, {&quad, 1}, state.transform);
    }
}

} // namespace engine
