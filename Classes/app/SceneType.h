#pragma once

// The full-screen layers.
enum class eSceneType {
    None = 0,
    Splash = 1,
    Home = 2,
    EventMap = 3,
    EventCollection = 4, // only laid over the event map
    Game = 5,            // the classic game, the daily challenge and the events
    Challenge = 6,
    JigsawGame = 7,
    JigsawMap = 8,
};
