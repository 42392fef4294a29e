// The steps that load the game's tables and caches at start-up, in their order. None can fail: a loader that
// cannot read its file leaves its table empty.
#pragma once

enum class LoadStep {
    Language,
    PowerBoxes,
    ClassicPieces,
    PresetMaps,
    DailyChallenge,
    ChallengePieces,
    Shop,
    RewardCoins,
    EventPieces,
    JigsawLevels,
    SceneFiles,
    Timelines,
};

inline constexpr int kLoadStepCount = static_cast<int>(LoadStep::Timelines) + 1;

void do_load_manager(LoadStep step);
