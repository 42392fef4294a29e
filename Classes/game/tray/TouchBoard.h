// The tray of three pieces under the board. It deals them, lets one finger at a time lift, drag, drop or turn
// one, and points the way when the player hesitates. It only moves pieces; the board says where they fit.
// The same three piece nodes serve for the tray's whole life, and a used one is empty and hidden.
#pragma once

#include "app/GameData.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {
struct Touch;
}

class Cell;
class CellMoveAction;
class CellTypeMgr;
class GameBoard;
class Grid;

// A slot of the tray.
struct PosInfo {
    // The right edge of the band in which a touch means this slot.
    float boundaryX = 0;
    engine::Vec2 position{0, 0};
};

class TouchBoard : public engine::Node {
public:
    static constexpr int kSlotCount = 3;
    using Pieces = std::array<Cell*, kSlotCount>;

    TouchBoard();
    // The tray has a size of its own.
    static TouchBoard* create(engine::Size size = {});

    bool init() override;
    void onExit() override;

    // By slot, which is also a piece's tag.
    const Pieces& getNextCellsVec() const { return pieces_; }
    void addNotificationListener(void (TouchBoard::*handler)(Object*), std::string_view name) {
        observe(name, handler);
    }

    // --- The finger (TouchBoard.cpp)

    // Whether a touch would be taken now.
    bool isReady() const;
    // From the finger to the middle of the piece that it holds.
    static engine::Vec2 liftOffset(const Cell& piece);
    // From the lift until the piece is placed or back home.
    bool getIsSelSellMoving() const { return moving_; }
    void setIsSelSellMoving(bool moving) { moving_ = moving; }

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded();
    void setSelectCell(engine::Vec2 point);
    void playUpCellAnim();
    void updateUpCellPosition();
    void placeCell();

    // Dims the pieces that fit nowhere.
    void refreshCellsPlaceStatus();
    void refreshCellRotateStatus();
    void onGameReviveNotified(Object* = nullptr) { refreshCellsPlaceStatus(); }

    // --- Dealing (TouchBoardDeal.cpp)

    // Fills the tray from the mode's save, or anew.
    void gameStart();
    // Deals three pieces once all three are used; one of them fits, unless the board is full. With
    // `ensureFit` each that does not is exchanged once.
    void createNextCells(bool ensureFit);
    void createNextCellsByTutorial();
    int getNextCellKind();
    // The refresh power: flings the pieces away and deals again.
    void playDropCellsAnim();
    void clearGrid(Grid* square, int direction);

    // --- Hints (TouchBoardHints.cpp)

    void showTimeOutFillTip(bool show);
    // Starts the wait for the idle hint over.
    void waitTimeOut();
    void showTutorialHand();
    // The first also calls off a hand that is yet to come.
    void clearTutorialHand();
    void removeTutoriallHand();

private:
    static constexpr int kMiddleSlot = 1;

    static GameBoard* board();
    static void releaseInputLock();

    void initListener();
    void initData();
    void initView();

    void onLongTouched();
    void turnSelected();
    void sendBack(Cell* piece);
    void selMoveEnd_callBack(Cell* piece);

    void onStartRotateCellNotified();
    void onStopRotateCellNotified();
    void onBombPowerUsing();
    void onBombPowerClose();

    void reset();
    void restoreClassic();
    void restoreChallenge();
    void restoreEvents();
    void resumeTurning();
    // In any of its turns.
    static bool fitsTurned(const Cell& piece);
    void dealInPlace();
    void rest(Cell* piece);
    bool isEmpty() const;
    void drawPiece(Cell* piece, bool ensureFit);
    void fillPiece(Cell* piece, int kind, bool ensureFit);
    void saveEventPiece(const Cell& piece) const;
    void saveAfterPower() const;
    void dealNextCells(bool ensureFit);
    void flyIn();
    void moveEnd_callBack() { dealing_ = false; }
    void onRefreshNextCells();
    static void delayRefreshCells();

    void onTimeOut();
    void onWaitStatusSwitch();
    void onCellJumpFinishNotified() { showTimeOutFillTip(false); }
    void onGlobalTouchBegin();
    void onGlobalTouchEnd() { waitTimeOut(); }
    void onToturialFinishNotified() { clearTutorialHand(); }
    void onBombTouchMovedNotified() { clearTutorialHand(); }
    void onBombTouchEndNotified() { showHandForBomb(); }
    void showHandAfter(float delay);
    void showHandForBomb();

    const eGameMode gameMode_;
    GameData& data_;
    CellTypeMgr& generator_;
    Pieces pieces_{};
    std::array<PosInfo, kSlotCount> slots_;
    bool dealing_ = false;
    bool rotateMode_ = false;
    // A refresh has dealt the tray, which is kept out of sight until the old pieces have gone.
    bool refreshing_ = false;

    Cell* selected_ = nullptr;
    // In the tray's space.
    engine::Vec2 touchPoint_{0, 0};
    bool moving_ = false;
    // The piece has left its slot during this touch; while it is `lifting_` it has not reached the finger.
    bool lifted_ = false;
    bool lifting_ = false;
    engine::Ref<CellMoveAction> upAction_;
    engine::Ref<CellMoveAction> backAction_;

    Cell* hinted_ = nullptr;
    engine::Weak<Node> hand_;
    Node* bomb_ = nullptr;
};
