// The result of an event level, won or lost, and the way on: the next level, a replay, or the map, where
// badges and coins are handed out.
#pragma once

#include "activity/play/GameTopData.h"
#include "framework/ui/BasicDialog.h"

class ActivityOverDialog : public BasicDialog {
public:
    std::string getClassName() const override { return "ActivityOverDialog"; }

    // Before it is shown.
    void setData(bool won, const GoalRows& rows);

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void initWithWin();
    void initWithFail();
    // Binds the scene file, and plays its timeline in place of the usual pop-in.
    void playScene(SceneFile id, Callback onEnd);
    void labelPlayButton();

    bool isLastLevel() const;
    bool hasPrize() const;
    void playOn();
    void replay();

    bool won_ = false;
    // The level that was played; a win has moved the event past it.
    int level_ = 0;
    GoalRows rows_;
};
