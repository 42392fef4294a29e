/*
 * Turns particle files into recipes and keeps each usable one for the run, under its path. A
 * request looks in the shared map first; otherwise the file is read, its numbers are brought
 * within limits and the result is checked as a whole. A file that fails is reported but not
 * stored, so the next request reads it again. Emitters rely on the limits kept here, such as a
 * positive mean life and a bounded particle count.
 */
#include "engine/scene/ParticleRecipe.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr int kMostParticles = 2000;
// Keeps the arithmetic of any file finite.
constexpr float kLargestNumber = 1e5f;

// The transparent comparison lets a string view be looked up without building a string.
struct LoadedRecipes {
    std::map<std::string, ParticleRecipe, std::less<>> byPath;
};

float readNumber(const PropertyList& file, const std::string& key, float fallback = 0) {
    return std::clamp(file[key].asFloat(fallback), -kLargestNumber, kLargestNumber);
}

// The fallback is for the mean alone; a missing variance is 0.
ParticleRecipe::Range readRange(const PropertyList& file, const std::string& key, float fallback = 0) {
    return {readNumber(file, key, fallback), readNumber(file, key + "Variance")};
}

// A missing colour takes the fallback, but one that is present and cannot be parsed gives none,
// which makes the caller refuse the file.
std::optional<Color> readColor(const PropertyList& value, std::optional<Color> fallback) {
    return value.isNull() ? fallback : Color::parse(value.asString());
}

std::optional<ParticleRecipe> readRecipe(const PropertyList& file) {
    const auto startColor = readColor(file["startColor"], kWhite);
    const auto endColor = readColor(file["endColor"], startColor);
    if (!startColor || !endColor)
        return std::nullopt;
    // Without an end size, particles end at the mean start size: with a start of 30 and a variance
    // of 5, each begins between 25 and 35 and ends at 30.
    const ParticleRecipe recipe{
        .picture = file["picture"].asString(),
        .additive = file["additive"].asBool(),
        .attached = file["attached"].asBool(),
        .maxParticles = file["maxParticles"].asInt(),
        .duration = readNumber(file, "duration", -1),
        .rate = std::max(readNumber(file, "rate"), 0.0f),
        .burst = std::clamp(file["burst"].asInt(), 0, kMostParticles),
        .spread = {readNumber(file, "spreadX"), readNumber(file, "spreadY")},
        .life = readRange(file, "life"),
        .angle = readRange(file, "angle"),
        .speed = readRange(file, "speed"),
        .startSize = readRange(file, "startSize"),
        .endSize = readRange(file, "endSize", readNumber(file, "startSize")),
        .startRotation = readRange(file, "startRotation"),
        .spin = readRange(file, "spin"),
        .gravity = {readNumber(file, "gravityX"), readNumber(file, "gravityY")},
        .drag = std::max(readNumber(file, "drag"), 0.0f),
        .radialAccel = readNumber(file, "radialAccel"),
        .tangentialAccel = readNumber(file, "tangentialAccel"),
        .startColor = *startColor,
        .endColor = *endColor,
        .colorVariance = std::clamp(readNumber(file, "colorVariance"), 0.0f, 1.0f),
        .fadeIn = readNumber(file, "fadeIn"),
    };
    // A particle limit out of range refuses the file, whereas a burst is clamped: a limit of 2001
    // fails, but a burst of 5000 becomes 2000.
    const bool usable = !recipe.picture.empty() && recipe.life.mean > 0 && recipe.maxParticles > 0 &&
                        recipe.maxParticles <= kMostParticles;
    return usable ? std::optional(recipe) : std::nullopt;
}

} // namespace

const ParticleRecipe* ParticleRecipe::load(std::string_view path) {
    auto& recipes = instance<LoadedRecipes>()->byPath;
    if (const auto found = recipes.find(path); found != recipes.end())
        return &found->second;
    const auto file = PropertyList::load(path);
    auto recipe = file ? readRecipe(*file) : std::nullopt;
    if (!recipe) {
        reportMissing(path);
        return nullptr;
    }
    // Map entries do not move when others are added, so pointers handed out earlier stay valid.
    return &recipes.emplace(path, std::move(*recipe)).first->second;
}

} // namespace engine
