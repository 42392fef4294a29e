// The offer to go on with a lost classic game for a video. It closes only by calling exactly one of its three
// callbacks: a video that does not come brings the offer back.
#pragma once

#include "framework/ui/BasicDialog.h"

class MySprite;

class ReviveDialog : public BasicDialog {
public:
    using Answer = std::function<void(ReviveDialog* dialog)>;

    ReviveDialog();

    std::string getClassName() const override { return "ReviveDialog"; }

    // The video was watched to its end: called once, in the frame of the report, to grant the revive and save
    // it. Nothing of it shows yet.
    const Answer& getReviveCallback() const { return reviveCallback_; }
    void setReviveCallback(Answer callback) { reviveCallback_ = std::move(callback); }
    // The revive that the report granted is shown: called once, with the video's result, as the dialog
    // closes half a second after the report.
    const Answer& getShowReviveCallback() const { return showReviveCallback_; }
    void setShowReviveCallback(Answer callback) { showReviveCallback_ = std::move(callback); }
    // The offer was skipped.
    const Answer& getDismissCallback() const { return dismissCallback_; }
    void setDismissCallback(Answer callback) { dismissCallback_ = std::move(callback); }
    // The video was broken off.
    const Answer& getRevivewCancelCallback() const { return revivewCancelCallback_; }
    void setRevivewCancelCallback(Answer callback) { revivewCancelCallback_ = std::move(callback); }

    // The revives already used in this game; every analytics event of the dialog ends in it.
    int getReviveTimes() const { return reviveTimes_; }
    void setReviveTimes(int times) { reviveTimes_ = times; }

protected:
    void initView() override;
    // Hidden while its video plays and until the result closes it, the dialog still keeps every touch from
    // the game: a revive granted at the report is not shown before the result, and its board is not played.
    bool onTouchBegan(engine::Touch&) override { return true; }

private:
    void addReviveButton(Node* panel);
    void addSkipButton(Node* panel);

    void schedulePulse();
    void playReviveBtnAnim();
    void cycleHelpImages(float interval);
    void updateHelpImage();
    void onHelpImageShown();
    void stopHelpImages();

    void onClickRevive();
    void onClickClose();
    void onRewardEarned();
    void onRewardCallback();
    void onCancelCallback();
    void onTimeOutCallback();
    void onShowFailed();

    void answer(const Answer& callback);
    std::string eventName(const char* pattern) const;

    Answer reviveCallback_;
    Answer showReviveCallback_;
    Answer dismissCallback_;
    Answer revivewCancelCallback_;
    int reviveTimes_ = -1;

    engine::Sprite* helpPicture_ = nullptr;
    int pictureIndex_ = 0;
    engine::Sprite* lightBehind_ = nullptr;
    engine::Sprite* lightUnder_ = nullptr;
    engine::Sprite* lightOver_ = nullptr;
    MySprite* reviveButton_ = nullptr;
    bool clickable_ = true;
};
