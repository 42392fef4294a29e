/*
 * Passes sign-in, score and achievement requests to the Java game-services class. Queries return
 * their answer directly, while sign-in and the achievement list answer later through a stored
 * callback. The top score and the temporary rank are plain values in memory, separate from what
 * Java returns.
 */
#include "myad/GameCenterPlatform.h"

#include "engine/core/Instance.h"

GameCenterPlatform* GameCenterPlatform::getInstance() {
    return engine::instance<GameCenterPlatform>();
}

bool GameCenterPlatform::init() {
    // Repeats the starting values of the fields, so a further call discards whatever score and
    // rank were set since.
    topScore_ = kFirstTopScore;
    tmpRank_ = kNoRank;
    return true;
}

bool GameCenterPlatform::isGooglePlayServicesAvailable() const {
    return java_.call_Java_Bool_Void("isGooglePlayServicesAvailable");
}

bool GameCenterPlatform::isConnected() const {
    return java_.call_Java_Bool_Void("isConnected");
}

void GameCenterPlatform::connectForcely() {
    java_.call_Java_Void_Void("connectForcely");
}

void GameCenterPlatform::reConnectGameService() {
    java_.call_Java_Void_Void("reConnectGameService");
}

void GameCenterPlatform::whenConnected(std::function<void()> action) {
    if (isConnected()) {
        action();
        return;
    }
    // Stored before signing in, so that the report finds it. It replaces any earlier action, and
    // it also runs on later sign-in reports; the branch above leaves the slot as it was.
    connectedCallback = std::move(action);
    connectForcely();
}

void GameCenterPlatform::submitScore(const std::string& leaderboard, int score) {
    java_.call_Java_Void_StringInt("submitScore", leaderboard, score);
}

void GameCenterPlatform::showLeaderboard(const std::string& leaderboard) {
    java_.call_Java_Void_String("showLeaderboard", leaderboard);
}

std::string GameCenterPlatform::getRank(const std::string& leaderboard) const {
    return java_.call_Java_String_String("getLeaderboardRank", leaderboard);
}

// Asks Java for the board's score as text; the overload without arguments returns the number held
// in `topScore_` instead.
std::string GameCenterPlatform::getTopScore(const std::string& leaderboard) const {
    return java_.call_Java_String_String("getTopScore", leaderboard);
}

void GameCenterPlatform::unlockAchievement(const std::string& id) {
    java_.call_Java_Void_String("unlockAchievement", id);
}

void GameCenterPlatform::incrementAchievement(const std::string& id, int steps) {
    java_.call_Java_Void_StringInt("incrementAchievement", id, steps);
}

void GameCenterPlatform::showAchievements() {
    java_.call_Java_Void_Void("showAchievement");
}

void GameCenterPlatform::getAchievementInfos(std::function<void(std::string)> done) {
    // There is one slot for all requests: a second request made before the first is answered takes
    // over both answers.
    achievementInfosCallback_ = std::move(done);
    java_.call_Java_Void_Void("getAchievementInfos");
}

void GameCenterPlatform::sendActivityEvent(const std::string& name, int value) {
    java_.call_Java_Void_StringInt("sendActivityEvent", name, value);
}
