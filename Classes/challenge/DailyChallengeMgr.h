// The store of the daily challenge: each day's prepared board, which days are finished, the games left
// unfinished, and the monthly cups. Every change is stored as it is made, and an entry that cannot be read
// costs only itself. A day is known by its key, such as "2022,3,5".
#pragma once

#include "challenge/AchievementInfo.h"
#include "challenge/ChallengeDate.h"
#include "challenge/ChallengeInfo.h"

#include <map>
#include <optional>
#include <string_view>
#include <utility>

class DailyChallengeMgr {
public:
    // The state of a day that has been won; any other day's is 0.
    static constexpr int kFinished = 1;

    struct Progress {
        int finished = 0;
        int days = 0;
    };

    DailyChallengeMgr();
    static DailyChallengeMgr* getInstance();

    void loadConfig();
    void loadChallengeConfig();
    void clearChallengeInfoMap() { challenges_.clear(); }
    void loadChallengeStates();
    void loadGameChallengeInfos();

    // When the store was made.
    int currentYear() const { return createdOn_.year; }
    int currentMonth() const { return createdOn_.month; }

    // --- Prepared days

    // Null, or without a board, for a day that has no challenge.
    const ChallengeInfo* getChallengeInfo(const std::string& key) const;
    int getChallengeState(const std::string& key) const;
    void setChallengeState(const std::string& key, int state);
    void saveChallengeStates() const;
    int getFinishChallengeCount() const;
    Progress getChallengeProgress(int year, int month) const;
    // Finishes the day, drops its saved game and unlocks the month's cup when the month is full.
    void recordWin(const std::string& key);
    // The end of a game of the day, all that it sends and stores: the analytics, the won day or the dropped
    // game, and the attribution count. The game calls it when it ends; a start, for a win that was saved
    // before the game could end.
    void finishDay(const std::string& key, bool won);
    bool checkMonthFinish(int year, int month) const;
    bool isChallengeFinish(int year, int month) const { return checkMonthFinish(year, month); }

    // --- Saved games

    // Null when there is none. After a start it has board and tray only once `loadGameChallengeDesc` has run.
    const ChallengeInfo* getGameChallengeInfo(const std::string& key) const;
    // std::nullopt drops the day's saved game.
    void setGameChallengeInfo(const std::string& key, std::optional<ChallengeInfo> game);
    void saveGameChallengeInfos() const;
    // Null removes the day's file.
    void saveGameChallengeDesc(const std::string& key, const ChallengeInfo* game) const {
        saveGameChallengeDescBinary(key, game);
    }
    void saveGameChallengeDescBinary(const std::string& key, const ChallengeInfo* game) const;
    void loadGameChallengeDesc(const std::string& key) { loadGameChallengeDescBinary(key); }
    void loadGameChallengeDescBinary(const std::string& key);

    // --- Dates

    static std::string date_to_key(int year, int month, int day);
    // A part that is missing or unreadable is 0.
    static ChallengeDate key_to_date(std::string_view key);
    // The month key and the day.
    static std::pair<int, int> getDateKey(std::string_view key);
    static std::pair<int, int> getDateKey(int year, int month, int day);
    // A date before or after the window becomes its first or last day.
    static void formatValidDate(int& year, int& month, int& day);
    static bool isValidMonth(int year, int month);
    static bool isValidLastMonth(int year, int month);
    static bool isValidNextMonth(int year, int month);

    // Sends the name with the day appended; a key that is none stands for the day in play.
    void doChallengeEvent(const std::string& name, const std::string& key) const;

    // --- Cups

    void loadAchievementInfos();
    // Posts notice::updateAchievementInfos when game services have answered.
    void loadRemoteAchievementInfos();
    // An unlocked record finishes every day of its month. No record takes a cup away.
    void dealAchievementInfoStr(std::string_view text);
    void saveAchievementInfos() const;
    // By month key.
    std::map<int, AchievementInfo> getAchievementInfos() const { return cups_; }
    // False when the month has no cup, or game services have it already.
    bool unlockAchievement(int year, int month);
    // The same, once every day of the key's month is finished.
    bool tryUnlockAchievement(const std::string& key);
    void showStoreAchievent() const;

    // In these, year 0 is the current one, and any year is clamped into the window.
    std::string getYearCups(int year) const;
    std::vector<std::string> getAllCups(int year) const;
    void loadYearCups(int year) const;
    // The sheets that `cupPicture` needs up to that year.
    void loadAllCups(int year) const;
    static std::string cupPicture(int year, int month);

private:
    void fillMissingMonths();
    void recordSavedWins();
    void createCups();
    void finishMonth(int year, int month);
    int cupYear(int year) const;

    ChallengeDate createdOn_ = ChallengeDate::today();
    // By month key, then by day.
    std::map<int, std::map<int, ChallengeInfo>> challenges_;
    std::map<std::string, int> states_;
    std::map<std::string, ChallengeInfo> games_;
    std::map<int, AchievementInfo> cups_;
};
