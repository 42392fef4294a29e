// The settings: the two switches, and the ways out to rating, the leaderboard, sharing and the legal pages.
// A switch takes effect, and is stored, the moment it is pressed.
#pragma once

#include "framework/ui/BasicDialog.h"

class SettingLayer : public BasicDialog {
public:
    std::string getClassName() const override { return "SettingLayer"; }

    // These two do nothing unless the player is signed in to game services.
    static void submitScore(int score);
    static void showRankBoard();

protected:
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void toggleShake();
    void toggleSound();
    void showSwitches();

    engine::ImageView* shakeSwitch_ = nullptr;
    engine::ImageView* soundSwitch_ = nullptr;
};
