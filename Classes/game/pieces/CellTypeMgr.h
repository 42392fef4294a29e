// The piece generator of the classic game, and the base of the other modes'. Its table holds groups of piece
// kinds and, for each band of scores, how likely each group is. Whatever the table holds, the question for
// a score is answered with at least one kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CellTypeMgr {
public:
    // A band of scores.
    struct LevelInfo {
        int min = 0;
        // -1 is no limit.
        int max = 0;
        // One for each group.
        std::vector<int> groupWeights;

        bool contains(int score) const { return score >= min && (score <= max || max == -1); }
    };

    // A band that goes before the ordinary ones, depending on the revives.
    struct ForceInfo {
        std::string desc;
        bool needRevive = false;
        int needReviveTimes = 0;
        // Counts the whole score instead of the points since the revive, and needs a loaded video.
        bool isAll = false;
        LevelInfo band;
    };

    static constexpr int kRevivesPerGame = 2;

    CellTypeMgr() = default;
    static CellTypeMgr* getInstance();

    // `init` replaces the groups and bands; the other two add to them.
    void init(const char* path);
    void initWithFile(const char* path);
    void initWithData(const std::string& json);

    std::vector<int> getCanRandomIds(int score);
    // `before` and `later` are the points made before and since the first revive. Empty when none applies.
    std::vector<int> getForceRandomIds(int before, int later, int revivesLeft) const;
    // Empty when the weights pick nothing, or a group that is not there.
    std::vector<int> getRandomIds(const std::vector<int>& weights) const;
    // A stand-in for a piece that fits nowhere.
    int getRandomRefreshId() const;

    float getStarRate() const { return starRate_; }
    bool isLoaded() const { return loaded_; }
    bool getAdsLoadState() const { return adsLoadState_; }
    void setAdsLoadState(bool loaded) { adsLoadState_ = loaded; }
    const std::function<void()>& getLoadFinishCallback() const { return loadFinishCallback_; }
    void setLoadFinishCallback(std::function<void()> callback) { loadFinishCallback_ = std::move(callback); }

protected:
    // The name stands for the table's path until `init` gives one.
    explicit CellTypeMgr(std::string name) : path_(std::move(name)) {}

private:
    bool applies(const ForceInfo& force, int before, int later, int revivesLeft) const;

    std::function<void()> loadFinishCallback_;
    bool adsLoadState_ = false;
    std::vector<std::vector<int>> idGroups_;
    std::vector<LevelInfo> levels_;
    std::vector<ForceInfo> forces_;
    std::string path_;
    int version_ = 0;
    bool loaded_ = false;
    float starRate_ = 0;
    std::vector<int> refreshIds_;
};

// One of the kinds, each as likely as the next; the single square when there is none.
int pickKind(const std::vector<int>& kinds);
