// Offers rotate powers for giving consent. It posts notice::powerReward when the form that it opens ends in
// consent, and notice::gdprReward when the player turns the offer down.
#pragma once

#include "framework/ui/BasicDialog.h"

class RewardGDPRDialog : public BasicDialog {
public:
    static RewardGDPRDialog* create();

    std::string getClassName() const override { return "RewardGDPRDialog"; }

    // Which of the three prompts this is. Set it before `show`.
    int getGDPRState() const { return digit_; }
    void setGDPRState(int digit) { digit_ = digit; }

protected:
    void initData() override { busy_ = false; }
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void openForm();
    void onFormClosed();
    void sendPromptEvent(const char* step) const;

    int digit_ = 1;
    bool busy_ = false;
};
