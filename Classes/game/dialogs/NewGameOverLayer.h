// The result of a classic game: the score counts up beside the best one, and the coins that it earned fly
// into the coin bar. The game screen has paid them when it counted the game, so neither a death before the
// dialog nor leaving it early loses them.
#pragma once

#include "framework/ui/BasicDialog.h"

class MySprite;

class NewGameOverLayer : public BasicDialog {
public:
    NewGameOverLayer();

    std::string getClassName() const override { return "NewGameOverLayer"; }

    // Set before `show`: a record is celebrated before the panel appears.
    bool getIsNewRecord() const { return isNewRecord_; }
    void setIsNewRecord(bool isNew) { isNewRecord_ = isNew; }
    // Set before `show`: the coins that the wallet already holds.
    void setCoinReward(int coins) { coinReward_ = coins; }

    void onExit() override;

protected:
    void initView() override;
    void onOpenShop(Node* sender) override;

private:
    void celebrateRecord();
    void initView2();
    void addCup();
    void addScores();
    void addButtons();
    MySprite* addButton(const char* picture, engine::Vec2 position, float delay,
                        void (NewGameOverLayer::*onClick)());
    void addPlayButton();
    void addReviewButton();

    void startScoreCount();
    void onScoreUpdate();
    void stopCountSound();

    void showCoinsArriving();
    void doCoinFlyAni(engine::Vec2 from, int count);
    void onCoinUpdate(int coins);
    void showBalance();
    void playAddCoinAnim();
    void setPlayEnabled(bool enabled);
    void askForRatingIfDue();

    void onPlayClicked();
    void onRankClicked();
    void onRateClicked();
    void onHomeClick();

    bool isNewRecord_ = false;
    int shownScore_ = 0;
    int scoreStep_ = 0;
    int coinsArrived_ = 0;
    int coinReward_ = 0;
    unsigned countSound_ = 0;
    // The dialog is hidden while a finger holds the review button.
    bool reviewing_ = false;
    Node* panel_ = nullptr;
    engine::AtlasLabel* scoreLabel_ = nullptr;
    MySprite* playButton_ = nullptr;
};
