// The event schedule: which event runs, with which pack and level set, and how far the player has come in it
// and in earlier ones. A pack that cannot be had is replaced by a built-in set, so an event always has
// levels.
#pragma once

#include "activity/ActSpecialLevelInfo.h"
#include "activity/ActivityCode.h"
#include "activity/ActivityConfigInfo.h"
#include "framework/helper/Persisted.h"

namespace engine {
class Object;
}

class ActivityConfigMgr {
public:
    static constexpr int kBuiltInSets = 5;

    static ActivityConfigMgr* getInstance();

    // Only the first call does anything.
    void init();
    // Fetches the event's pack if it is open and needs one, at most once a run. The outcome is posted as
    // notice::activityUpdateFinish.
    void download();
    void downloadActivity(int id, int version);

    // --- The running event

    bool isStartActivity() const;
    bool isDownloading() const { return online_.state == State::Downloading; }
    // The time left, as "02d 03h" or "03h 10m".
    std::string getLastEventsTime() const;
    // True once a day: asking uses the day up.
    bool canShowTipDialog();
    // The pack whose pictures and badges are shown.
    int getCurActivityId() const { return saved_.activityId; }
    // The next level to play.
    int getCurActivityLevel() const { return activityCurLevel_.get(); }

    // --- Its levels. The records stay where they are for the whole run; null for a level that has none.

    const ActivityConfigInfo* getActivityConfigInfo(int level) const;
    const fixedCellInfo* getActivityFixedInfo(int level) const;
    int getAllLevelNums() const { return static_cast<int>(levels_.size()); }
    bool isMaxLevel(int level) const { return level >= getAllLevelNums(); }

    bool isBadgeLevel(int level) const { return getBadgeId(level) != 0; }
    bool isPictureLevel(int level) const { return getPictureId(level) != 0; }
    bool isRewardLevel(int level) const { return getRewardInfo(level) != 0; }
    // These three are 0 for an ordinary level. A badge's id is the activity id * 1000 + its number.
    int getBadgeId(int level) const;
    int getPictureId(int level) const;
    int getRewardInfo(int level) const;
    // The picture levels up to and including this one; they are the same for every activity.
    int getFrontPictureCellNum(int activityId, int level) const;
    // For each event in which badges were earned, their codes (see ActivityCode); the running event is last.
    std::vector<std::vector<int>> getAllBadgeInfo() const;

    // Moves on to the next level. A reward level's coins are owed from then on, through restarts and changes
    // of event, until the map pays them, or a start once the box has no map left to open on.
    void passCurrentLevel();
    // The reward level whose coins are owed; 0 for none.
    int unpaidLevel() const;
    void payReward(int level);

    // --- The steps of starting and of switching events

    void readCurrentActivity();
    void saveCurrentActivity() const;
    void loadHistoryData();
    void updateHistoryData();
    void parseActivityOnline(const std::string& text);
    void toloadLevelConfig(int set);
    void replaceOnlineActivity(engine::Object* sender = nullptr);
    void replaceOfflineActivity(engine::Object* sender = nullptr);

    // --- Stored numbers

    // The day of the year on which the announcement last showed.
    int getLastShowTipYDay() const { return lastShowTipYDay_.get(); }
    void setLastShowTipYDay(int value) { lastShowTipYDay_.set(value); }
    void addLastShowTipYDay(int amount) { lastShowTipYDay_.add(amount); }
    void lessLastShowTipYDay() { lastShowTipYDay_.add(-1); }
    int readLastShowTipYDay(int fallback) { return lastShowTipYDay_.read(fallback); }

    int get__activityCurLevel() const { return activityCurLevel_.get(); }
    void set__activityCurLevel(int value) { activityCurLevel_.set(value); }
    void add__activityCurLevel(int amount) { activityCurLevel_.add(amount); }
    void less__activityCurLevel() { activityCurLevel_.add(-1); }
    int read__activityCurLevel(int fallback) { return activityCurLevel_.read(fallback); }

    // The built-in set to fall back to next.
    int get__activityLoopId() const { return activityLoopId_.get(); }
    void set__activityLoopId(int value) { activityLoopId_.set(value); }
    void add__activityLoopId(int amount) { activityLoopId_.add(amount); }
    void less__activityLoopId() { activityLoopId_.add(-1); }
    int read__activityLoopId(int fallback) { return activityLoopId_.read(fallback); }

private:
    using State = _ActSpecialLevelInfo::State;

    // The event that the player's progress belongs to.
    struct SavedEvent {
        int eventId = 0;
        int activityId = 0;
        int levelSet = 1;
        int version = 1;
    };

    State stateForAnnouncement();
    void payBoxOfAnEndedEvent();
    // Makes the announced event the player's, and keeps what was reached in the one before.
    void join(int activityId, int levelSet);
    void loadLevels();
    void endDownload();

    Persisted<int> lastShowTipYDay_{"activity_show_tip_yday"};
    Persisted<int> activityCurLevel_{"activity_level_id"};
    Persisted<int> activityLoopId_{"activity_loop_id"};
    SavedEvent saved_;
    bool initialised_ = false;
    bool downloadStarted_ = false;
    _ActSpecialLevelInfo online_;
    // The furthest level reached, by event id.
    std::map<int, ActivityCode> history_;
    std::map<int, ActivityConfigInfo> levels_;
    std::map<int, fixedCellInfo> fixedSequences_;
};
