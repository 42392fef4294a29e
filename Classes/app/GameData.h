// The player's persisted properties, and the values that screens hand to one another within a run.
// A persisted property is stored in the call that changes it. A count that the store holds below zero is read
// as zero; after that nothing is clamped, and keeping a count at zero or above is the caller's matter.
#pragma once

#include "app/StoreKeys.h"
#include "framework/helper/Persisted.h"

#include <cstdint>
#include <string>
#include <vector>

enum class eGameMode { Classic = 0, Challenge = 1, Events = 2 };

class GameData {
public:
    static GameData* getInstance();

    void initData();

    // ---- Persisted

    bool getIsNoAdsPurchased() const { return isNoAdsPurchased_.get(); }
    void setIsNoAdsPurchased(bool value) { isNoAdsPurchased_.set(value); }
    bool readIsNoAdsPurchased(bool fallback) { return isNoAdsPurchased_.read(fallback); }

    int getBestScoreNum() const { return bestScoreNum_.get(); }
    void setBestScoreNum(int value) { bestScoreNum_.set(value); }
    void addBestScoreNum(int amount) { bestScoreNum_.add(amount); }
    void lessBestScoreNum() { bestScoreNum_.add(-1); }
    int readBestScoreNum(int fallback) { return bestScoreNum_.read(fallback); }

    // The vibration switch.
    bool getDeviceShake() const { return deviceShake_.get(); }
    void setDeviceShake(bool value) { deviceShake_.set(value); }
    bool readDeviceShake(bool fallback) { return deviceShake_.read(fallback); }

    // Classic games that have ended.
    int getGamePlayedTimes() const { return gamePlayedTimes_.get(); }
    void setGamePlayedTimes(int value) { gamePlayedTimes_.set(value); }
    void addGamePlayedTimes(int amount) { gamePlayedTimes_.add(amount); }
    void lessGamePlayedTimes() { gamePlayedTimes_.add(-1); }
    int readGamePlayedTimes(int fallback) { return gamePlayedTimes_.read(fallback); }

    int getRotateNum() const { return rotateNum_.get(); }
    void setRotateNum(int value) { rotateNum_.set(value); }
    void addRotateNum(int amount) { rotateNum_.add(amount); }
    void lessRotateNum() { rotateNum_.add(-1); }
    int readRotateNum(int fallback) { return rotateNum_.read(fallback); }

    int getBombNum() const { return bombNum_.get(); }
    void setBombNum(int value) { bombNum_.set(value); }
    void addBombNum(int amount) { bombNum_.add(amount); }
    void lessBombNum() { bombNum_.add(-1); }
    int readBombNum(int fallback) { return bombNum_.read(fallback); }

    int getRefreshNum() const { return refreshNum_.get(); }
    void setRefreshNum(int value) { refreshNum_.set(value); }
    void addRefreshNum(int amount) { refreshNum_.add(amount); }
    void lessRefreshNum() { refreshNum_.add(-1); }
    int readRefreshNum(int fallback) { return refreshNum_.read(fallback); }

    // The count of ended games at which the rating prompt last opened.
    int getShowRatePlayedTimes() const { return showRatePlayedTimes_.get(); }
    void setShowRatePlayedTimes(int value) { showRatePlayedTimes_.set(value); }
    void addShowRatePlayedTimes(int amount) { showRatePlayedTimes_.add(amount); }
    void lessShowRatePlayedTimes() { showRatePlayedTimes_.add(-1); }
    int readShowRatePlayedTimes(int fallback) { return showRatePlayedTimes_.read(fallback); }

    // Over all games.
    int getAllReviveTimes() const { return allReviveTimes_.get(); }
    void setAllReviveTimes(int value) { allReviveTimes_.set(value); }
    void addAllReviveTimes(int amount) { allReviveTimes_.add(amount); }
    void lessAllReviveTimes() { allReviveTimes_.add(-1); }
    int readAllReviveTimes(int fallback) { return allReviveTimes_.read(fallback); }

    // Stars collected toward the star box.
    int getStarNum() const { return starNum_.get(); }
    void setStarNum(int value) { starNum_.set(value); }
    void addStarNum(int amount) { starNum_.add(amount); }
    void lessStarNum() { starNum_.add(-1); }
    int readStarNum(int fallback) { return starNum_.read(fallback); }

    // The tutorial was completed, or left.
    bool getIsToturialGuided() const { return isToturialGuided_.get(); }
    void setIsToturialGuided(bool value) { isToturialGuided_.set(value); }
    bool readIsToturialGuided(bool fallback) { return isToturialGuided_.read(fallback); }

    // The one-time event for 10,000 points has been sent.
    bool getSendPoint10000() const { return sendPoint10000_.get(); }
    void setSendPoint10000(bool value) { sendPoint10000_.set(value); }
    bool readSendPoint10000(bool fallback) { return sendPoint10000_.read(fallback); }

    // Stored but never loaded: every run starts with false.
    bool getIsGameOver() const { return isGameOver_.get(); }
    void setIsGameOver(bool value) { isGameOver_.set(value); }
    bool readIsGameOver(bool fallback) { return isGameOver_.read(fallback); }

    // The score at which the game in play was revived.
    int getReviveBeforeScore() const { return reviveBeforeScore_.get(); }
    void setReviveBeforeScore(int value) { reviveBeforeScore_.set(value); }
    void addReviveBeforeScore(int amount) { reviveBeforeScore_.add(amount); }
    void lessReviveBeforeScore() { reviveBeforeScore_.add(-1); }
    int readReviveBeforeScore(int fallback) { return reviveBeforeScore_.read(fallback); }

    // The points scored since.
    int getReviveLaterAddScore() const { return reviveLaterAddScore_.get(); }
    void setReviveLaterAddScore(int value) { reviveLaterAddScore_.set(value); }
    void addReviveLaterAddScore(int amount) { reviveLaterAddScore_.add(amount); }
    void lessReviveLaterAddScore() { reviveLaterAddScore_.add(-1); }
    int readReviveLaterAddScore(int fallback) { return reviveLaterAddScore_.read(fallback); }

    // In the classic game in play.
    int getUseReviveTimes() const { return useReviveTimes_.get(); }
    void setUseReviveTimes(int value) { useReviveTimes_.set(value); }
    void addUseReviveTimes(int amount) { useReviveTimes_.add(amount); }
    void lessUseReviveTimes() { useReviveTimes_.add(-1); }
    int readUseReviveTimes(int fallback) { return useReviveTimes_.read(fallback); }

    // Seconds played in the classic game in play.
    int getCurGameUsedTime() const { return curGameUsedTime_.get(); }
    void setCurGameUsedTime(int value) { curGameUsedTime_.set(value); }
    void addCurGameUsedTime(int amount) { curGameUsedTime_.add(amount); }
    void lessCurGameUsedTime() { curGameUsedTime_.add(-1); }
    int readCurGameUsedTime(int fallback) { return curGameUsedTime_.read(fallback); }

    // No five stars have been given in the rating prompt yet.
    bool getIsFirstRate() const { return isFirstRate_.get(); }
    void setIsFirstRate(bool value) { isFirstRate_.set(value); }
    bool readIsFirstRate(bool fallback) { return isFirstRate_.read(fallback); }

    int getInAppReviewTimes() const { return inAppReviewTimes_.get(); }
    void setInAppReviewTimes(int value) { inAppReviewTimes_.set(value); }
    void addInAppReviewTimes(int amount) { inAppReviewTimes_.add(amount); }
    void lessInAppReviewTimes() { inAppReviewTimes_.add(-1); }
    int readInAppReviewTimes(int fallback) { return inAppReviewTimes_.read(fallback); }

    // The reward drawn for the star box being filled.
    int getUsedPowerBoxId() const { return usedPowerBoxId_.get(); }
    void setUsedPowerBoxId(int value) { usedPowerBoxId_.set(value); }
    void addUsedPowerBoxId(int amount) { usedPowerBoxId_.add(amount); }
    void lessUsedPowerBoxId() { usedPowerBoxId_.add(-1); }
    int readUsedPowerBoxId(int fallback) { return usedPowerBoxId_.read(fallback); }

    // ---- For this run only

    // The run began before the tutorial was completed.
    bool getIsFirstOpen() const { return isFirstOpen_; }
    void setIsFirstOpen(bool value) { isFirstOpen_ = value; }
    int getCurScoreNum() const { return curScoreNum_; }
    void setCurScoreNum(int value) { curScoreNum_ = value; }
    // A video was ready when a revive was offered in this game.
    bool getHasLoadVedioAds() const { return hasLoadVedioAds_; }
    void setHasLoadVedioAds(bool value) { hasLoadVedioAds_ = value; }
    eGameMode getGameMode() const { return gameMode_; }
    void setGameMode(eGameMode value) { gameMode_ = value; }
    // The day key of the challenge in play.
    std::string getChallengeKey() const { return challengeKey_; }
    void setChallengeKey(std::string value) { challengeKey_ = std::move(value); }
    // Tells the calendar to celebrate.
    bool getChallengeWinning() const { return challengeWinning_; }
    void setChallengeWinning(bool value) { challengeWinning_ = value; }
    // The challenge in play has reached its target.
    bool getChallengeFinish() const { return challengeFinish_; }
    void setChallengeFinish(bool value) { challengeFinish_ = value; }
    // The input lock: while false, buttons ignore presses.
    bool getCanOprate() const { return canOprate_; }
    void setCanOprate(bool value) { canOprate_ = value; }
    // A power is at work, and a second one is refused.
    bool getPowerOprateState() const { return powerOprateState_; }
    void setPowerOprateState(bool value) { powerOprateState_ = value; }
    // Tells the event map to celebrate.
    bool getEventsWinning() const { return eventsWinning_; }
    void setEventsWinning(bool value) { eventsWinning_ = value; }
    bool getIsReplay() const { return isReplay_; }
    void setIsReplay(bool value) { isReplay_ = value; }
    // In design points, as the banner was when the run began.
    float getBannerHeight() const { return bannerHeight_; }
    void setBannerHeight(float value) { bannerHeight_ = value; }

    // When the last full-screen ad was shown, in seconds since the epoch.
    std::int64_t getShowFullAdmobTime() const { return showFullAdmobTime_; }
    void setShowFullAdmobTime();
    // Full-screen ads need no pause between them.
    bool canShowFullAdmob() const { return true; }

    // ---- Values kept Base64-encoded under a key of the caller's

    void saveDataByKeyValue(const std::string& key, int value);
    int loadIntDataByKey(const std::string& key, int fallback) const;
    // The fallback is decoded like a stored text.
    std::string loadStringDataByKey(const std::string& key, const std::string& fallback) const;

    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

private:
    Persisted<bool> isNoAdsPurchased_{"buy_no_ads"};
    PersistedCount bestScoreNum_{"bestScoreNum"};
    Persisted<bool> deviceShake_{"shake"};
    PersistedCount gamePlayedTimes_{"playTimes"};
    PersistedCount rotateNum_{"rotate_num"};
    PersistedCount bombNum_{"bomb_num"};
    PersistedCount refreshNum_{"refresh_num"};
    PersistedCount showRatePlayedTimes_{"show_rate_play_times"};
    PersistedCount allReviveTimes_{"all_revive_times"};
    PersistedCount starNum_{"star_num"};
    Persisted<bool> isToturialGuided_{storekey::toturialGuided};
    Persisted<bool> sendPoint10000_{"send_fb_point1w"};
    Persisted<bool> isGameOver_{"is_game_over"};
    PersistedCount reviveBeforeScore_{"revive_before_score"};
    PersistedCount reviveLaterAddScore_{"revive_later_add_score"};
    PersistedCount useReviveTimes_{"use_revive_times"};
    PersistedCount curGameUsedTime_{"cur_game_used_time"};
    Persisted<bool> isFirstRate_{"is_first_rate"};
    PersistedCount inAppReviewTimes_{"in_app_review_times"};
    Persisted<int> usedPowerBoxId_{"used_power_box_id"};

    bool isFirstOpen_ = false;
    int curScoreNum_ = 0;
    bool hasLoadVedioAds_ = false;
    eGameMode gameMode_ = eGameMode::Classic;
    std::string challengeKey_;
    bool challengeWinning_ = false;
    bool challengeFinish_ = false;
    bool canOprate_ = true;
    bool powerOprateState_ = false;
    bool eventsWinning_ = false;
    bool isReplay_ = false;
    float bannerHeight_ = 0;
    std::int64_t showFullAdmobTime_ = 0;
};
