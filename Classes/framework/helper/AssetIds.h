// The names of the asset ids. An id is a file's place within its category in db/AssetsList, so the two
// change together; the places that have no name here hold an empty asset.
#pragma once

enum class Sheet {
    EventBar = 0,        // img/events/: the goal bar and the dialogs of an event level
    Bubble = 2,          // img/bubble/: the burst of an item under the board
    Challenge = 8,       // img/challenge/: the calendar and the cup dialog
    ChallengeResult = 9, // img/challenge_result/: the win animation and the result dialog
    Common = 10,         // img/common/: dialog frames, buttons, coins and lights; never unloaded
    EventMap = 15,       // img/events_map/: the level map of an event
    Game = 17,           // img/game/: blocks, bars and powers
    GameOver = 18,       // img/gameOver/: the revive and game-over dialogs
    Home = 20,           // img/home/: the home screen and its dialogs
    JigsawIcons = 21,    // img/ikon/: the icons beside the jigsaw road
    Jigsaw = 23,         // img/jigsaw/: a jigsaw level and its result
    JigsawMap = 25,      // img/jigsaw_map/: the jigsaw chapters
    Loading = 26,        // img/loading/: the splash and the loading view; never unloaded
    Rate = 29,           // img/rate/: the rating prompt
    Shop = 30,           // img/shop/: the shop's cards and tabs
    Spin = 31,           // img/spin/: the lucky wheel
    SpinReward = 32,     // img/spin_reward/: the lights of a won segment
    Cups2022 = 33,       // cup_2022_<month>.png; the years' sheets are consecutive
    Cups2023 = 34,       // cup_2023_<month>.png
    Cups2024 = 35,       // cup_2024_<month>.png; the screens show the cups of 2022 in their place
};

enum class Image {
    ChallengeBackground = 1, // behind the calendar
    ChallengeBoard = 2,      // the board that the month is written on
    ChallengeTop = 3,        // the shelf of the month's cup
    CupRoom = 4,             // behind the cup dialog
    Background = 8,          // the wood behind the splash, the loading view and the game; never unloaded
    Board = 9,               // the frame and the wells under the blocks
    SpinWheel = 11,          // the disc of the lucky wheel
};

enum class Sound {
    Coins = 0,     // coins counted, flown or paid
    Clear = 1,     // lines cleared, also by a revive or a refresh
    Deal = 2,      // new pieces in the tray
    PieceBack = 3, // a piece returns to where it was picked up
    Place = 4,     // a piece lands on the board
    BombBlast = 5, // played together with BombDebris
    BoxOpen = 6,   // the star box, an event's reward box, the hint button's lock
    BombFuse = 7,  // looped while the bomb is out
    Fail = 8,      // a challenge or an event level is lost
    Click = 9,     // a button
    Amazing = 10,  // five lines or more
    Good = 11,     // two lines
    Great = 12,    // three lines
    Perfect = 13,  // four lines
    BreakIce = 14, // a lock breaks; the four follow the lock types in order
    BreakWood = 15,
    BreakLeaf = 16,
    BreakSnow = 17,  // also a level opening on the jigsaw map
    BombDebris = 18, // the blasted blocks scatter
    LightSweep = 20, // the shine over a solved jigsaw
    GameStart = 21,  // in every mode
    LevelUp = 22,    // a new best score, a target reached, a jigsaw solved
    GameOver = 23,   // no piece fits
    Fanfare = 24,    // a record in the game-over dialog, an event level won
    Spare = 25,      // preloaded with the rest, played by nothing
    CountUp = 34,    // a number runs up; stopped when it arrives
    SelectDay = 35,  // a day of the calendar
    PropLight = 36,  // the burst of light over a power or a coin
    Collect1 = 37,   // six consecutive rising notes for stars and goal items
    Collect2 = 38,
    Collect3 = 39,
    Collect4 = 40,
    Collect5 = 41,
    Collect6 = 42,
    SpinReward = 43, // the wheel has stopped
    SpinStart = 44,  // the wheel turns
};

enum class SceneFile {
    ConsentReward = 0, // powers offered for consent
    PowerPopup = 1,    // the three power counts that slide in from the top
    Shop = 2,
    CoinGift = 3, // coins for a video, or as a gift
    ChallengeCups = 4,
    ChallengeOver = 5,   // a challenge that ended below its target
    Challenge = 6,       // the calendar
    ChallengeWin = 7,    // the emblem that flies onto the won day
    EventCollection = 8, // the badges of every event
    EventEnter = 9,      // the daily announcement
    EventFail = 10,      // the result of a lost level
    EventFinish = 11,    // the celebration when the goals are met
    EventWin = 13,       // the result of a won level
    EventMap = 15,
    EventRewardBox = 17,
    EventGuide = 18, // the dialog; its four animated pages follow it
    EventGuidePage1 = 19,
    EventGuidePage2 = 20,
    EventGuidePage3 = 21,
    EventGuidePage4 = 22,
    BombLeadFrame = 24, // marks the bomb's target on the board
    Bomb = 25,          // the bomb that is dragged
    Settings = 31,
    SettingsWithConsent = 32, // for consent regions
    Home = 34,
    LuckySpin = 36,
    JigsawGame = 37,
    JigsawOver = 38,
    JigsawMap = 42,
    JigsawLockTime = 43, // the countdown under the first locked level
    PropLight = 57,      // the burst of light over a power or a coin
};

// The id `steps` places after `first`, for the runs of consecutive ids: assetAfter(Sound::Collect1, 2).
template <typename Id>
constexpr Id assetAfter(Id first, int steps) {
    return static_cast<Id>(static_cast<int>(first) + steps);
}
