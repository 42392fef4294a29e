// The prizes of the lucky wheel and their odds, and the rule of the free spin: one a day, and none on a day
// that is not later than that of the last one, so setting the clock back earns nothing. A last day after
// today was stored under a clock that has since gone back, and counts as today, so that the next free spin
// does not wait for the clock to catch up; a day that is marked as used still never gives a second.
#pragma once

#include "app/ShopItemInfo.h"

#include <vector>

class LuckySpinMgr {
public:
    struct SpinRewardInfo {
        RewardItem type = RewardItem::Coins;
        // The segment, counted clockwise from the one under the pointer of a wheel that has not turned.
        int wheelIndex = 0;
        int amount = 0;
        int weight = 0;
    };

    static LuckySpinMgr* getInstance();
    LuckySpinMgr();

    // Loads the counts. The first start on a later day reports how many spins followed the last free one.
    void initialize();

    bool hasFreeSpin();
    void useFreeSpin();
    void addDailyCount();
    SpinRewardInfo getRandomReward() const;

    // The wheel has not opened by itself yet in this run.
    bool getAutoOpen() const { return autoOpen_; }
    void setAutoOpen(bool autoOpen) { autoOpen_ = autoOpen; }

private:
    void bringLastFreeDayBackToToday();

    bool autoOpen_ = true;
    // As YYYYMMDD; 0 is never.
    int lastFreeDay_ = 0;
    int dailyCount_ = 0;
    int totalWeight_ = 0;
    std::vector<SpinRewardInfo> rewards_;
};
