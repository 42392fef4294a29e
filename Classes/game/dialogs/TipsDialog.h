// Asks before a running game is left for another screen, and shows a full-screen ad on the way. It saves
// nothing: the game keeps what was saved after its last move.
#pragma once

#include "framework/ui/BasicDialog.h"

class TipsDialog : public BasicDialog {
public:
    // Where "yes" leads.
    enum class eTipsEnum { Home = 0, Challenge = 1, EventMap = 2 };

    explicit TipsDialog(eTipsEnum target) : tipsEnum_(target) {}
    static TipsDialog* create(eTipsEnum target);

    std::string getClassName() const override { return "TipsDialog"; }

    eTipsEnum getTipsEnum() const { return tipsEnum_; }
    void setTipsEnum(eTipsEnum target) { tipsEnum_ = target; }

protected:
    void initView() override;

private:
    const char* message() const;
    void onOkClick();
    void onCancelClick();
    void callbackOk();

    eTipsEnum tipsEnum_;
};
