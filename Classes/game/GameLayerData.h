// Where the parts of the running game find each other, and the keeper of the classic game's save. Board and
// tray are restored from the copy in memory, which `loadGameInfo` reads and every `saveGameInfo` rewrites.
// It owns none of the parts; an entry is null once its part has gone.
#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class GameBoard;
class GameLayer;
class TouchBoard;

class GameLayerData : public engine::Object {
public:
    // Row by row from the bottom: 0 or less is empty, a block is its power × 10 + 1.
    using BoardBytes = std::array<std::int8_t, 100>;

    struct TrayEntry {
        // -1 for a used slot.
        std::int8_t kind = 0;
        // Below 1, the slot is empty too.
        std::int8_t color = 0;
        std::int8_t powerMask = 0;
        std::int8_t rotation = 0;
    };
    using TrayEntries = std::array<TrayEntry, 3>;

    GameLayerData();
    static GameLayerData* getIntance();

    // --- The running game

    GameBoard* getGameBoard() const { return board_; }
    void setGameBoard(GameBoard* board);
    TouchBoard* getTouchBoard() const { return tray_; }
    void setTouchBoard(TouchBoard* tray);
    GameLayer* getGameLayer() const { return screen_; }
    void setGameLayer(GameLayer* screen);
    // The game screen, for those who only show something on it.
    engine::Node* effectLayer() const;
    bool isInitLayersFinish() const { return board_ && tray_ && screen_; }

    int getTutorialStep() const { return tutorialStep_; }
    void setTutorialStep(int step) { tutorialStep_ = step; }
    // The moment up to which the game's play time has been counted.
    std::time_t getHistoryTime() const { return historyTime_; }
    void setHistoryTime(std::time_t time) { historyTime_ = time; }

    // --- The save

    // A missing or short file is no save.
    void loadGameInfo();
    // 1 when `loadGameInfo` found one.
    int getIsLoadedGameInfo() const { return isLoadedGameInfo_; }
    void setIsLoadedGameInfo(int loaded) { isLoadedGameInfo_ = loaded; }
    // The copy in memory has a block on its board.
    bool hasGameSaveStatus() const;
    const BoardBytes& boardBytes() const { return boardBytes_; }
    const TrayEntries& trayEntries() const { return trayEntries_; }
    int getSavedGameScore() const { return savedScore_; }
    void setSavedGameScore(int score) { savedScore_ = score; }

    // Saves a classic game or a challenge; an event level has a store of its own.
    void saveGameInfo();
    void saveChallengeInfo();
    // Drops the classic game from memory. The file stays until the next game is saved.
    void cleanGameInfo();

    // --- The save of earlier versions, a text in the key-value store

    // -1 when there is none.
    int getOldGameInfoScore() const;
    bool loadOldGameInfo();

    // --- The coins for a finished game

    // Both add to the table.
    void initWithFile(const char* path);
    void initWithData(const std::string& json);
    int getRewardCoin(int score) const;

private:
    struct RewardBand {
        int lowest;
        int highest;
        int reward;
    };

    void saveClassicInfo();

    engine::Weak<GameBoard> board_;
    engine::Weak<TouchBoard> tray_;
    engine::Weak<GameLayer> screen_;
    int tutorialStep_ = 0;
    std::time_t historyTime_;

    int savedScore_ = 0;
    int isLoadedGameInfo_ = 0;
    BoardBytes boardBytes_{};
    TrayEntries trayEntries_{};
    std::vector<RewardBand> rewardBands_;
};
