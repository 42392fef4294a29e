#include "engine/audio/Clip.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {

namespace {

using Frame = std::array<std::int16_t, Clip::kChannels>;

// About -54 dB: above the ripple that an encoder spreads into its padding.
constexpr int kSilenceLevel = 64;
// No encoder pads more than this, so a longer rest belongs to the sound.
constexpr std::ptrdiff_t kLongestPadding = Clip::kSampleRate / 10;
// The echo that an encoder puts before a sharp attack, and after a sudden end, stays below this share of the
// peak and lasts no longer than one of its blocks.
constexpr int kEchoDivisor = 32;
constexpr std::ptrdiff_t kLongestEcho = 1152;

int levelOf(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

std::ptrdiff_t framesUntilAbove(int level, auto begin, auto end) {
    return std::find_if(begin, end, [level](const Frame& frame) { return levelOf(frame) > level; }) - begin;
}

std::span<Frame> withoutPadding(std::span<Frame> frames) {
    const int peak = levelOf(std::ranges::max(frames, {}, levelOf));
    const int echoLevel = std::max(kSilenceLevel, peak / kEchoDivisor);
    const auto front = framesUntilAbove(echoLevel, frames.begin(), frames.end());
    const auto silent = framesUntilAbove(kSilenceLevel, frames.rbegin(), frames.rend());
    const auto faint = framesUntilAbove(echoLevel, frames.rbegin(), frames.rend());
    // A sound that dies away keeps its tail.
    const auto back = faint - silent <= kLongestEcho ? faint : silent;
    if (front == std::ssize(frames))
        return frames;
    return {frames.begin() + std::min(front, kLongestPadding),
            frames.end() - std::min(back, kLongestPadding)};
}

} // namespace

std::unique_ptr<Clip> Clip::decode(ByteView encoded) {
    if (encoded.empty())
        return nullptr;
    auto clip = std::make_unique<Clip>();
    clip->whole_.reset(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));
    if (!clip->whole_ || clip->whole_->alen < sizeof(Frame))
        return nullptr;
    const auto frames =
        withoutPadding({reinterpret_cast<Frame*>(clip->whole_->abuf), clip->whole_->alen / sizeof(Frame)});
    clip->audible_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(frames.data()), frames.size_bytes()));
    return clip->audible_ ? std::move(clip) : nullptr;
}

void Clip::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

} // namespace engine
