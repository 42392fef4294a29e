// The badges that the player has earned, a shelf for each event with the running one on top. It is laid over
// the event map, which it shows again when it closes.
#pragma once

#include "engine/widgets/TableView.h"
#include "framework/ui/BasicLayer.h"

#include <set>

class ActivityCollectionLayer : public BasicLayer, private engine::TableSource {
public:
    ActivityCollectionLayer();

    std::string getClassName() const { return "ActivityCollectionLayer"; }
    void onExit() override;

    // Badges are not earned while it is open, so there is never anything to update.
    void updateCollectionList() {}

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    int cellCount(engine::TableView*) override { return static_cast<int>(rows_.size()); }
    engine::Size cellSize(engine::TableView*, int) override { return rowSize_; }
    engine::TableCell* cellAt(engine::TableView* table, int index) override;

    void fillShelf(const Node& shelf, const std::vector<int>& codes);

    // The badge codes of each event; none is empty.
    std::vector<std::vector<int>> rows_;
    engine::Size rowSize_;
    // The packs whose sheets it has asked for.
    std::set<int> loadedPacks_;
};
