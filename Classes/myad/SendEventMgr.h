// Five milestones of play, each reported to the attribution service once per installation. A counter that
// has passed its last milestone stays at -1; one that holds less counts from zero.
#pragma once

#include "framework/helper/Persisted.h"

class SendEventMgr {
public:
    // What a counter holds once its last milestone is passed.
    static constexpr int kDone = -1;

    static SendEventMgr* getInstance();
    ~SendEventMgr();

    // Loads the counters and starts counting play time.
    bool init();
    void updateTime(float dt);
    // A daily challenge or an event level has ended.
    void addPlayChallengeCount();
    // A classic game has ended.
    void addPlayGameCount();

    // In seconds since the epoch.
    int getFirstOpen() const { return firstOpen_.get(); }
    void setFirstOpen(int value) { firstOpen_.set(value); }
    void addFirstOpen(int amount) { firstOpen_.add(amount); }
    void lessFirstOpen() { firstOpen_.add(-1); }
    int readFirstOpen(int fallback) { return firstOpen_.read(fallback); }

    // In seconds.
    int getPlayTime() const { return playTime_.get(); }
    void setPlayTime(int value) { playTime_.set(value); }
    void addPlayTime(int amount) { playTime_.add(amount); }
    void lessPlayTime() { playTime_.add(-1); }
    int readPlayTime(int fallback) { return playTime_.read(fallback); }

    int getClgFinish() const { return clgFinish_.get(); }
    void setClgFinish(int value) { clgFinish_.set(value); }
    void addClgFinish(int amount) { clgFinish_.add(amount); }
    void lessClgFinish() { clgFinish_.add(-1); }
    int readClgFinish(int fallback) { return clgFinish_.read(fallback); }

    int getGameFinish() const { return gameFinish_.get(); }
    void setGameFinish(int value) { gameFinish_.set(value); }
    void addGameFinish(int amount) { gameFinish_.add(amount); }
    void lessGameFinish() { gameFinish_.add(-1); }
    int readGameFinish(int fallback) { return gameFinish_.read(fallback); }

private:
    Persisted<int> firstOpen_{"key_5075_first_open"};
    // Seconds played.
    PersistedCount playTime_{"key_5075_play_time", kDone};
    PersistedCount clgFinish_{"key_5075_clg_finish", kDone};
    PersistedCount gameFinish_{"key_5075_game_finish", kDone};
};
