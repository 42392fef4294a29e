/*
 * Draws prizes by weight and keeps the record of free spins in the key-value store. initialize
 * must run before the other calls that use the counts, since it loads them. A free spin writes its
 * day twice, as the last free day and as a bit in its month's number, and hasFreeSpin checks both.
 */
#include "home/LuckySpinMgr.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/Numbers.h"
#include "framework/helper/Persisted.h"
#include "myad/PlatformDelegate.h"

#include <utility>

using namespace engine;

namespace {

constexpr char KEY_SPIN_LAST_DAY[] = "LuckySpin_last_day";
constexpr char KEY_SPIN_DAILY_NUM[] = "LuckySpin_dailyCount";
// False from a free spin until its day's count has been reported.
constexpr char KEY_SPIN_DO_EVENT[] = "LuckySpin_do_enent";

// A later day is a larger number, so days can be compared directly, but a difference between two
// is not a count of days.
int today() {
    const std::tm now = Clock::localNow();
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

// Under it, each day of the month whose free spin was used has a bit.
std::string monthKeyOf(int day) {
    return format("%d_spin", day / 100);
}

// For day 20310305 this is bit 5 under the key 203103_spin. The shift is unsigned because the 31st
// reaches the sign bit; its value is negative, so test it against 0 and not for being positive.
int bitOf(int day) {
    return static_cast<int>(1u << (day % 100));
}

} // namespace

LuckySpinMgr* LuckySpinMgr::getInstance() {
    return instance<LuckySpinMgr>();
}

LuckySpinMgr::LuckySpinMgr()
    : rewards_{
          {.type = RewardItem::Coins, .wheelIndex = 0, .amount = 500, .weight = 25},
          {.type = RewardItem::Coins, .wheelIndex = 2, .amount = 100, .weight = 80},
          {.type = RewardItem::Coins, .wheelIndex = 4, .amount = 50, .weight = 100},
          {.type = RewardItem::Coins, .wheelIndex = 6, .amount = 25, .weight = 80},
          {.type = RewardItem::Rotate, .wheelIndex = 1, .amount = 1, .weight = 80},
          {.type = RewardItem::Refresh, .wheelIndex = 3, .amount = 1, .weight = 60},
          {.type = RewardItem::Bomb, .wheelIndex = 5, .amount = 1, .weight = 40},
          {.type = RewardItem::Rotate, .wheelIndex = 7, .amount = 1, .weight = 40},
      } {
    for (const SpinRewardInfo& reward : rewards_)
        totalWeight_ += reward.weight;
}

void LuckySpinMgr::initialize() {
    lastFreeDay_ = store().getInt(KEY_SPIN_LAST_DAY);
    dailyCount_ = storedCounter(KEY_SPIN_DAILY_NUM);
    bringLastFreeDayBackToToday();
    // Nothing is reported without a count, without a free spin, twice for the same one, or before
    // its day is over. The flag's default of true means that there is nothing to report.
    if (dailyCount_ == 0 || lastFreeDay_ == 0 || store().getBool(KEY_SPIN_DO_EVENT, true) ||
        today() <= lastFreeDay_)
        return;
    const int count = std::exchange(dailyCount_, 0);
    store().setInt(KEY_SPIN_DAILY_NUM, 0);
    store().setBool(KEY_SPIN_DO_EVENT, true);
    CPlatformDelegate::getInstance()->doEventFormat("%s_%d", KEY_SPIN_DAILY_NUM, count);
}

bool LuckySpinMgr::hasFreeSpin() {
    if (lastFreeDay_ == 0)
        return true;
    bringLastFreeDayBackToToday();
    const int day = today();
    // The bit matters after the clock went back: the last day may then be the 5th although the 6th
    // was used, and the 6th is still refused.
    return day > lastFreeDay_ && (store().getInt(monthKeyOf(day)) & bitOf(day)) == 0;
}

void LuckySpinMgr::bringLastFreeDayBackToToday() {
    if (const int day = today(); lastFreeDay_ > day) {
        lastFreeDay_ = day;
        store().setInt(KEY_SPIN_LAST_DAY, day);
    }
}

void LuckySpinMgr::useFreeSpin() {
    dailyCount_ = 0;
    lastFreeDay_ = today();
    store().setInt(KEY_SPIN_LAST_DAY, lastFreeDay_);
    store().setBool(KEY_SPIN_DO_EVENT, false);
    const std::string month = monthKeyOf(lastFreeDay_);
    store().setInt(month, store().getInt(month) | bitOf(lastFreeDay_));
}

void LuckySpinMgr::addDailyCount() {
    dailyCount_ = saturatingAdd(dailyCount_, 1);
    store().setInt(KEY_SPIN_DAILY_NUM, dailyCount_);
}

LuckySpinMgr::SpinRewardInfo LuckySpinMgr::getRandomReward() const {
    // The weights add up to 505. A draw of 120 loses 25, then 80, and the 15 left falls within the
    // third weight of 100: 50 coins.
    int draw = Random::between(1, totalWeight_);
    for (const SpinRewardInfo& reward : rewards_) {
        if (draw <= reward.weight)
            return reward;
        draw -= reward.weight;
    }
    return rewards_.front();
}
