// The result of a challenge that ended below its target: how far the player came, and the choice between
// another try and the calendar. Opening it drops the day's saved game.
#pragma once

#include "framework/helper/AssetsMgr.h"
#include "framework/ui/BasicDialog.h"

namespace engine {
class ProgressNode;
}

class ChallengeOverLayer : public BasicDialog {
public:
    ChallengeOverLayer();

    std::string getClassName() const override { return "ChallengeOverLayer"; }

    // The score as a percentage of the target; set it before `show`.
    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

    void onUpdateFailPercent(float dt);

protected:
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void showFailure();
    void countUp();

    float percent_ = 0;
    engine::ProgressNode* bar_ = nullptr;
    engine::SystemLabel* counter_ = nullptr;
    unsigned countSound_ = AssetsMgr::kNotPlaying;
};
