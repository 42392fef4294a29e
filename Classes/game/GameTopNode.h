// The score bar of the classic game and the daily challenge: the score on the right, and on the left the best
// score or the day's target. The real score is in GameData as soon as a move is made; the number shown
// follows.
#pragma once

#include "app/GameData.h"
#include "framework/ui/BasicNode.h"

class LabelAtlasEx;

class GameTopNode : public BasicNode {
public:
    GameTopNode();

    void gameStart();
    // The day's outcome, stored in the frame that ends the game; its result is shown later.
    void recordChallengeEnd();

    // The score as far as it has been counted up.
    int getCurScoreNum() const { return curScoreNum_; }
    void setCurScoreNum(int score) { curScoreNum_ = score; }
    // The left number.
    int getDstScoreNum() const { return dstScoreNum_; }
    void setDstScoreNum(int score) { dstScoreNum_ = score; }
    // This game has passed the stored best score.
    bool getIsNewRecord() const { return isNewRecord_; }
    void setIsNewRecord(bool isNew) { isNewRecord_ = isNew; }
    bool getIsMenuOpened() const { return isMenuOpened_; }
    void setIsMenuOpened(bool opened) { isMenuOpened_ = opened; }

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    LabelAtlasEx* addNumber(engine::Vec2 position);
    void showNumbers();

    void onScoreUpdated(engine::Object* payload);
    void onScoreUpdating();
    bool passesBestScore() const;
    void celebrateRecord();
    void recordScorePhase() const;

    void onChallengeFinishNotified();
    void openPause();
    void leaveForCalendar();

    int curScoreNum_ = 0;
    int dstScoreNum_ = 0;
    bool isMenuOpened_ = false;
    bool isNewRecord_ = false;
    LabelAtlasEx* scoreLabel_ = nullptr;
    LabelAtlasEx* leftLabel_ = nullptr;
    // The real score, and how far a tick moves the shown one toward it.
    int targetScore_ = 0;
    int step_ = 0;
    GameData* data_;
    eGameMode mode_;
};
