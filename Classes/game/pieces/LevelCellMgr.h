// Preset maps, each with the deals that go with it, and a stored cursor that walks through them and starts
// over after the last.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LevelMapInfo {
    std::vector<int> map;
    // The piece kinds of each deal.
    std::vector<std::vector<int>> nexts;
};

class LevelCellMgr {
public:
    static constexpr const char* kTablePath = "db/levelMapInfos.json";

    LevelCellMgr();
    static LevelCellMgr* getInstance();

    // `init` replaces the maps; the other two add to them.
    void init(const char* path);
    void initWithFile(const char* path);
    void initWithData(const std::string& json);

    void loadNextlevelMapInfo();
    // Empty when the current map has no more deals.
    std::vector<int> getNextCellTypes();
    std::vector<int> getNextMap() const { return {}; }

    int version() const { return version_; }
    bool isLoaded() const { return loaded_; }
    const std::function<void()>& getLoadFinishCallback() const { return loadFinishCallback_; }
    void setLoadFinishCallback(std::function<void()> callback) { loadFinishCallback_ = std::move(callback); }

private:
    void setDealCursor(int cursor);

    std::function<void()> loadFinishCallback_;
    std::vector<LevelMapInfo> maps_;
    std::optional<LevelMapInfo> current_;
    int version_ = 0;
    bool loaded_ = false;
    int mapCursor_;
    int dealCursor_;
};
