// The top bar of an event level: a bar that fills toward the score goal, or the strip of goals to collect.
// The level decides the win; this bar announces it, once, when the points or an item have reached it, and
// leads on to the celebration and the result. It lives for one level, replays included.
#pragma once

#include "activity/ActivityConfigInfo.h"
#include "activity/play/GameTopData.h"
#include "framework/ui/BasicNode.h"

namespace engine {
class Label;
class LoadingBar;
} // namespace engine

class TopTargetNode;

class ActivityGameTopNode : public BasicNode {
public:
    // Shows how far a resumed level has come, or introduces the goals of a new one.
    void gameStart();
    // Of a goal's icon, in the world; (0, 0) in a score level.
    engine::Vec2 getTargetPosition(int code) const;

    bool getIsSuccess() const { return isSuccess_; }
    void setIsSuccess(bool success) { isSuccess_ = success; }

    void onExit() override;

protected:
    void initListener() override;
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void bindScoreLayout();
    void bindCollectLayout();

    void showTargetAni();
    void removeIntro();

    void onScoreUpdated(Object* points);
    void setProgress();
    void runProgress();
    void onTargetUpdated(Object* goal);

    // True when it is news.
    bool announceWin();
    void showActivityFinish();
    void onShowActivityOver();
    void leaveForMap();

    bool isSuccess_ = false;
    GoalRows rows_;
    ActivityKind kind_ = ActivityKind::Collect;

    // A score level has these three, and a collect level the strip.
    engine::LoadingBar* progressBar_ = nullptr;
    Node* cursor_ = nullptr;
    engine::Label* cursorLabel_ = nullptr;
    TopTargetNode* strip_ = nullptr;

    // A child of the scene, so that it covers the whole screen.
    engine::Weak<Node> intro_;
};
