/*
 * Keeps a day and its number of showings packed in one stored integer. shouldShow and show first
 * move on to today, which clears the count on a new day; show then writes both back.
 */
#include "home/RateDataMgr.h"

#include "engine/core/Clock.h"
#include "engine/core/Instance.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

using namespace engine;

namespace {

// The day, followed by one digit for its showings.
constexpr char kTimesKey[] = "rate_times";
constexpr int kDayFactor = 10;
constexpr char kDoneKey[] = "rate_done";

constexpr int kShowingsPerDay = 2;

} // namespace

RateDataMgr* RateDataMgr::getInstance() {
    return _instance = instance<RateDataMgr>([](RateDataMgr& counter) { counter.init(); });
}

RateDataMgr::~RateDataMgr() {
    if (_instance == this)
        _instance = nullptr;
}

bool RateDataMgr::init() {
    // A stored 2132 means day 213 with 2 showings.
    const int stored = store().getInt(kTimesKey);
    showTimes_ = stored % kDayFactor;
    curYDay_ = stored / kDayFactor;
    isRateDone_ = store().getBool(kDoneKey);
    return true;
}

bool RateDataMgr::isDue(int gamesPlayed, int bestScore, bool hasWonChallenge) {
    if (gamesPlayed == 3)
        return hasWonChallenge || bestScore >= 5000;
    // True at 8, 13, 18 and so on.
    return gamesPlayed > 3 && (gamesPlayed - 3) % 5 == 0;
}

bool RateDataMgr::shouldShow() {
    moveOnToToday();
    return showTimes_ < kShowingsPerDay && !isRateDone_;
}

void RateDataMgr::show() {
    moveOnToToday();
    // The count has one decimal digit, so it stops at 9; a 10 would carry into the day.
    showTimes_ = std::min(showTimes_ + 1, kDayFactor - 1);
    store().setInt(kTimesKey, curYDay_ * kDayFactor + showTimes_);
}

void RateDataMgr::rate() {
    isRateDone_ = true;
    store().setBool(kDoneKey, true);
}

void RateDataMgr::moveOnToToday() {
    const int today = Clock::localNow().tm_yday;
    if (today == curYDay_)
        return;
    // Changes memory alone; the store keeps the old day until show runs.
    curYDay_ = today;
    showTimes_ = 0;
}
