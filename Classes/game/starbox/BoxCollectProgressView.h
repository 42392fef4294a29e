// The bar of the classic game that cleared stars fly into, and the box at its end that opens when it is full.
// The star count, the prize and the box drawn to come next are stored the moment a star is cleared; all that
// the bar shows comes later, and grants nothing.
#pragma once

#include "engine/scene/Node.h"
#include "game/starbox/PowerBoxMgr.h"

#include <deque>

class BoxCollectProgressTip;
class MySprite;

namespace engine {
class ProgressNode;
}

class BoxCollectProgressView : public engine::Node {
public:
    bool init() override;
    void onExit() override;

    void gameStart();

private:
    bool addBox();
    void addBar();
    void updateView();
    float xOfStars(int stars) const;

    static void addPower(const PowerBoxInfo& box, int times);
    void onAddCollectStar(engine::Object* payload);
    void settleStars();
    void onStartCollectStar();
    void playFlyStarAnim(int index);
    void onStarArrived();
    void flashBarLight();

    void addStep(int stars);
    void onFillArrived();
    void takeWaitingSteps();
    void playOpenBoxAnim();
    void startNextBox();

    void showBubble();
    void showBubbleAfter(float delay);
    void onBoxClicked();
    void onGlobalTouchBegin();
    void onToturialFinishNotified() { showBubbleAfter(1); }

    Node* bar_ = nullptr;
    engine::ProgressNode* fill_ = nullptr;
    // Rides on the end of the fill.
    Node* barLight_ = nullptr;
    std::vector<Node*> dividers_;
    MySprite* boxButton_ = nullptr;
    BoxCollectProgressTip* tip_ = nullptr;

    // The box that the bar shows.
    PowerBoxInfo box_;
    // From the box shown to the one that the stored stars count toward, whose id is stored: every box before
    // the last has been paid, and is still to be shown opening.
    std::deque<PowerBoxInfo> boxes_;
    // A star goes through these in turn: cleared at a place in the world, in flight, arrived while others of
    // its batch still fly, waiting for the fill, shown.
    std::vector<engine::Vec2> starStarts_;
    int starsInFlight_ = 0;
    int arrivals_ = 0;
    int waitingSteps_ = 0;
    int starsShown_ = 0;
    // The fill is moving, or the box is open.
    bool animating_ = false;
    bool tipWasOpen_ = false;
};
