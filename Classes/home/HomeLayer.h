// The screen where the player starts, with an entry to every mode, the shop and the rewards. Of the dialogs
// that open by themselves (the free spin, the event's announcement, the compensation), one comes at a time.
#pragma once

#include "framework/ui/BasicLayer.h"

class HomeLayer : public BasicLayer {
public:
    HomeLayer() { keyboardEnabled_ = true; }

    std::string getClassName() const { return "HomeLayer"; }

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;
    void onKeyReleased(engine::Key key) override;

private:
    void loadAds();
    void addSpinAnimation();
    void showChallengeProgress(int year, int month);
    void refreshUIWithEventIsStart();
    void showEventPicture(int activityId);
    void setTextOf(const std::string& path, std::string_view text);

    void playClassic();
    void playChallenge();
    void openWheel(bool byPlayer);

    void onShowDialog();
    void onShowActivityTip();
    void compensate();

    void onUpdateHomeCoin();
    void onUpdateClaimAdmobCoin(engine::Object* sender);
    void onHideShopLayer();
    void onLuckySpinClosed();
    void onUpdateAchievementInfos() {}
    void runFlyCoinAnim(engine::Vec2 from, engine::Vec2 to, int count);

    engine::BitmapLabel* coinLabel_ = nullptr;
    engine::Vec2 coinStart_{0, 0};
    engine::Vec2 coinTarget_{0, 0};
    engine::Weak<Node> wheel_;
    // Clamped into the days that have a challenge.
    std::string todayKey_;
    bool noPlayableChallenge_ = false;
};
