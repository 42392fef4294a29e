// The pause dialog: resume, restart, the vibration and sound switches, the way home and the shop. It asks
// before leaving a game in which the player has something to lose.
#pragma once

#include "framework/ui/BasicDialog.h"

class GamePauseLayer : public BasicDialog {
public:
    GamePauseLayer();
    static GamePauseLayer* create();

    std::string getClassName() const override { return "GamePauseLayer"; }

protected:
    void initView() override;
    void onOpenShop(Node* sender) override;

private:
    using Handler = void (GamePauseLayer::*)();

    // Returns the mark that covers the switch while it is off.
    Node* addSwitch(Node* panel, const std::string& name, float x, Handler handler);
    void showSwitches();

    void onResumeClick() { close(); }
    void onRestartClick();
    void onShakeClick();
    void onSoundeClick();
    void onHomeClick();

    Node* vibrationOffMark_ = nullptr;
    Node* soundOffMark_ = nullptr;
};
