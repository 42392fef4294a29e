// The Java game-services class: sign-in, the leaderboard and achievements. A callback stays until it is
// replaced and runs for every report of its kind, so it must not count on the screen that set it.
#pragma once

#include "framework/platform/CJavaHelper.h"
#include "framework/platform/CallbackSlot.h"

#include <string>

class GameCenterPlatform {
public:
    static GameCenterPlatform* getInstance();
    bool init();

    bool isGooglePlayServicesAvailable() const;
    bool isConnected() const;
    // Success comes back through `connectedCallback`.
    void connectForcely();
    void reConnectGameService();
    // Runs the action now if the player is signed in; if not, makes it the `connectedCallback` and signs in.
    void whenConnected(std::function<void()> action);

    void submitScore(const std::string& leaderboard, int score);
    void showLeaderboard(const std::string& leaderboard);
    // Whatever the Java part says; not always a number.
    std::string getRank(const std::string& leaderboard) const;
    std::string getTopScore(const std::string& leaderboard) const;

    void unlockAchievement(const std::string& id);
    void incrementAchievement(const std::string& id, int steps);
    void showAchievements();
    void getAchievementInfos(std::function<void(std::string)> done);

    void sendActivityEvent(const std::string& name, int value);
    // Only stores the callback: the Java part has no time service.
    void getNetworkTime(std::function<void(std::string)> done) { networkTimeCallback_ = std::move(done); }

    int getTopScore() const { return topScore_; }
    void setTopScore(int score) { topScore_ = score; }
    int getTmpRank() const { return tmpRank_; }
    void setTmpRank(int rank) { tmpRank_ = rank; }

    // The Java part's reports, once they have reached the main thread.
    void onFinish() { finishCallback(); }
    void onUnFinshed() { unfinishedCallback(); }
    void onGameCenterConnected() { connectedCallback(); }
    void onAchievementInfos(const std::string& text) { achievementInfosCallback_(text); }
    void onUpdateNetworkTime(const std::string& text) { networkTimeCallback_(text); }

    CallbackSlot<> finishCallback;
    CallbackSlot<> unfinishedCallback;
    CallbackSlot<> connectedCallback;

private:
    static constexpr int kFirstTopScore = 88245;
    static constexpr int kNoRank = -1;

    int topScore_ = kFirstTopScore;
    int tmpRank_ = kNoRank;
    CallbackSlot<std::string> achievementInfosCallback_;
    CallbackSlot<std::string> networkTimeCallback_;
    CJavaHelper java_{"org/orbix/cpp/GameServiceLibrary"};
};
