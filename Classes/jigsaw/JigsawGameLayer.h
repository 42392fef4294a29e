// The screen of one jigsaw level: the board and the tray, the chapter's progress, the coins and the hints.
// It blocks touches during its animations, and hands a solved level over to the result screen.
// Hints are in JigsawGameLayerHints.cpp, the lessons of the first three levels in
// JigsawGameLayerToturial.cpp.
#pragma once

#include "framework/ui/BasicLayer.h"
#include "jigsaw/JigsawBlockManger.h"

class JigsawCell;
class JigsawGameBoard;
class JigsawGameData;
class JigsawTouchBoard;
class LabelAtlasEx;
class ToturialLayer;

class JigsawGameLayer : public BasicLayer {
public:
    JigsawGameLayer();

    void onExit() override;
    bool isSolved() const { return phase_ == Phase::Solved; }

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;
    void onKeyReleased(engine::Key key) override;

private:
    enum class Phase { Playing, Hinting, Solved, Leaving };
    enum ButtonTag { kRetryTag = 1000, kHintTag, kBackTag, kCoinTag };
    // The levels that have a tutorial.
    enum Lesson { kDragLesson = 1, kHintLesson, kFreeHintsLesson };

    static LabelAtlasEx* createScoreLabel(int value, const char* folder = "jigsaw");

    void loadAds();
    void findWidgets();
    void showChapter();
    void createBoardAndTray();
    void avoidNotch();

    void blockTouches();
    void allowTouches();
    // In place of whatever was to follow the block before.
    void blockTouchesFor(float seconds, std::function<void()> then);
    void dropHeldPiece();
    void gameStart();
    void unLockTouch();
    void doBackHome();
    void slideButtonsOut(float duration);

    void onGameOver();
    // A picture is right while no piece lies on another's cell.
    bool isRightSoFar() const;
    void recordSolved();
    void willShowOver();
    void showGameOver();

    void showCoinGift();
    void onCoinUpdated();

    // --- Hints

    void onHintClicked();
    void doGameTips();
    void onExpenditure();
    void payHintWithCoins();
    GridPos getTipsPlacePos(const JigsawCell* cell) const;
    void placeTipsCell(JigsawCell* cell, GridPos place);
    void updateItemNum();

    // --- Tutorials

    void lockHintButton();
    void onUpdateCells();
    void onToturialSkip();
    void doNextonToturial();
    void createOverlay();
    void hideOverlay();
    void guideNextPiece();
    void showCellToturial();
    void spotlightHintButton();
    void doTipsUnlockAnim();
    void offerFreeHint();
    void reportHintLesson(int buttonTag);
    void addJigsawItem();
    void doAddLightAnim();
    void hideFreeLabel();

    JigsawGameData* data_;
    JigsawBlockManger manager_;
    // The store's current level moves on when this one is solved.
    int level_ = 0;
    Phase phase_ = Phase::Playing;
    // The level has been stored as solved, and the player paid for it.
    bool recorded_ = false;
    JigsawGameBoard* board_ = nullptr;
    JigsawTouchBoard* tray_ = nullptr;
    std::map<int, JigsawCell*> cells_;

    Node* top_ = nullptr;
    Node* gold_ = nullptr;
    Node* progress_ = nullptr;
    Node* boardHolder_ = nullptr;
    Node* trayHolder_ = nullptr;
    Node* retryButton_ = nullptr;
    engine::Button* hintButton_ = nullptr;
    Node* hintPrice_ = nullptr;
    Node* hintItems_ = nullptr;
    LabelAtlasEx* coinLabel_ = nullptr;
    LabelAtlasEx* itemLabel_ = nullptr;

    bool isToturial_ = false;
    bool toturialSkipped_ = false;
    int toturialStep_ = 0;
    ToturialLayer* overlay_ = nullptr;
};
