// Decides whether the player may be asked for a rating: twice a day at most, and never again once they have
// rated. A day is known by its number in the year alone.
#pragma once

#include "engine/core/Object.h"

class RateDataMgr : public engine::Object {
public:
    // Null until the first `getInstance`.
    static inline RateDataMgr* _instance = nullptr;
    static RateDataMgr* getInstance();
    ~RateDataMgr() override;

    bool init();

    // After the third game for a player who does well, then after every fifth for anyone.
    static bool isDue(int gamesPlayed, int bestScore, bool hasWonChallenge = false);
    bool shouldShow();
    // Counts a showing of the prompt, whoever opened it.
    void show();
    void rate();

    // None of these writes to the store.
    int getShowTimes() const { return showTimes_; }
    void setShowTimes(int times) { showTimes_ = times; }
    int getCurYDay() const { return curYDay_; }
    void setCurYDay(int day) { curYDay_ = day; }
    bool getIsRateDone() const { return isRateDone_; }
    void setIsRateDone(bool done) { isRateDone_ = done; }

private:
    void moveOnToToday();

    int showTimes_ = 0;
    int curYDay_ = 0;
    bool isRateDone_ = false;
};
