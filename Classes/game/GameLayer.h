// The screen on which the classic game, the daily challenge and the event levels are played. It hosts the
// board, the tray and the bars, starts each game and sees it to its result. The game-over flag of GameData
// belongs to the game on this screen, and does not outlive it.
#pragma once

#include "framework/ui/BasicLayer.h"
#include "game/GameLayout.h"

class ActivityGameTopNode;
class BoxCollectProgressView;
class GameBoard;
class GameData;
class GameLayerData;
class GameTopNode;
class TouchBoard;

class GameLayer : public BasicLayer {
public:
    GameLayer();

    std::string getClassName() const { return "GameLayer"; }

    GameBoard* getGameBoard() const { return board_; }
    void setGameBoard(GameBoard* board) { board_ = board; }
    TouchBoard* getTouchBoard() const { return tray_; }
    void setTouchBoard(TouchBoard* tray) { tray_ = tray; }
    // An event level has the event bar, and every other game the score bar; the other is null.
    GameTopNode* getGameTopNode() const { return scoreBar_; }
    void setGameTopNode(GameTopNode* bar) { scoreBar_ = bar; }
    ActivityGameTopNode* getActivityGameTopNode() const { return eventBar_; }
    void setActivityGameTopNode(ActivityGameTopNode* bar) { eventBar_ = bar; }

    // Resumes the saved game of the current mode, or deals a new one.
    void gameStart();
    // Has a full-screen ad loaded once a game, when the board's free share says that the end is near.
    void reqFullAd(float freeShare);

    void onExit() override;

protected:
    void initData() override;
    void initView() override;
    void onKeyReleased(engine::Key key) override;

private:
    // --- The screen and the start of a game (GameLayer.cpp)

    void addTopBar();
    bool dealPlayableGame();
    void restoreScore();
    void migrateLegacySave();
    void dropLostGame();
    void startBars();
    void playEntry();
    void loadAds();

    void onToturialFinishNotified();
    void onToturialFinishNotified2() { loadAds(); }
    void onHideShopLayer() { setVisible(true); }

    // --- The end of a game, and what follows it (GameLayerEnd.cpp)

    void onGameOverNotified();
    void endClassicGame();
    void endChallenge();
    void endEventLevel();
    void cancelEnding();

    void onDelayGameOver();
    void doShowVideoReviveDialog();
    void onGameReviveNotified();
    void showRevive();
    void giveUp();
    void gameOver();
    // What a finished classic game is owed: its count, its record and its coins, which it returns.
    int settleClassicGame();
    void onGameOverShow();
    void showResult();
    void doShowEventsOver();
    void recordBestScore();

    void onReplayNotified();
    void onEventNextNotified();

    GameBoard* board_ = nullptr;
    TouchBoard* tray_ = nullptr;
    GameTopNode* scoreBar_ = nullptr;
    ActivityGameTopNode* eventBar_ = nullptr;
    BoxCollectProgressView* starBox_ = nullptr;
    // Whichever of the two bars there is.
    Node* topBar_ = nullptr;
    // Holds every part, and stands in the middle of the screen.
    Node* container_ = nullptr;
    GameLayout layout_;

    GameData* data_;
    GameLayerData* registry_;
    int revivesUsed_ = 0;
    // What the game that ended last has paid.
    int resultCoins_ = 0;
    float emptyBlockThreshold_ = 0;
};
