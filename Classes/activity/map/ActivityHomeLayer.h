// The event map screen: the event's title and time, the road of its levels, and the way into the next one.
// After a badge or reward level is won it celebrates once, and that is when a reward level's coins are paid.
#pragma once

#include "framework/ui/BasicLayer.h"

class ActivityHomeMap;
struct ActivityLevelItem;

class ActivityHomeLayer : public BasicLayer {
public:
    ActivityHomeLayer();

    std::string getClassName() const { return "ActivityHomeLayer"; }

    // Shows the map as it was before the level was won, then what the win has brought. The map does not
    // scroll until that is over, so the items stay those of their levels.
    void toPlayTableViewAnim(int level);
    // Brings the map up to date, where it stands.
    void refreshTableView();

protected:
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    engine::Size layOutMapArea();
    void showBorder(const char* name, float height);
    void showPlayButton(int level);
    void showTimeLeft();
    static void playCurrentLevel();

    // `nextItem` is null when there is no next level, or it is out of sight.
    void showBadgeLevelCompletedAni(int level, ActivityLevelItem& item, const ActivityLevelItem* nextItem);
    void showRewardLevelCompletedAni(int level, ActivityLevelItem& item, const ActivityLevelItem* nextItem);
    void runProgressAnim(const ActivityLevelItem* nextItem);
    void land(ActivityLevelItem& item, const ActivityLevelItem* nextItem);

    ActivityHomeMap* map_ = nullptr;
};
