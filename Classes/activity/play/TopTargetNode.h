// A row of goals, centred on its origin: each an icon with the number still to collect, or the score to
// reach. The event bar, the intro and the dialogs each have one, with their own copy of the rows.
#pragma once

#include "activity/play/GameTopData.h"
#include "framework/ui/BasicNode.h"

class TopTargetNode : public BasicNode {
public:
    enum class Mode { InBar = 1, Large = 2 };

    static TopTargetNode* create(const GoalRows& rows, Mode mode);

    // Before it enters the scene, which builds the goals; everything below needs them built.
    void setData(const GoalRows& rows, Mode mode);
    void reInit(const GoalRows& rows, Mode mode);
    // A goal has advanced. One that was reached already takes no notice.
    void refresh(int code, int current, int need);
    // In the world; (0, 0) for a code that is no goal.
    engine::Vec2 findIconPos(int code) const;

    // The goals appear, then fly to a strip or a score at `target` in the world. `onDone` follows each
    // flight.
    void runStart(engine::Vec2 target, const std::function<void()>& onDone);
    // Shows the bare goals, without counts or check marks.
    void runFinish();
    // The goals appear one after another, each marked as reached or missed.
    void runEnded(float delay);
    std::string getAnimName(bool won) const;

protected:
    void initView() override;

private:
    Node* createGoal(const _GameTopData& row);
    // Of the goal at this place, counted from the left.
    float goalX(int place, Mode mode) const;

    GoalRows rows_;
    std::map<int, Node*> goals_;
    Mode mode_ = Mode::InBar;
    bool hasScoreRow_ = false;
};
