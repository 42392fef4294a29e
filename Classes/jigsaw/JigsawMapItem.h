// One row of the jigsaw map: a chapter's four levels, the roads that lead on from them and two icons. Rows
// are recycled, so `initItem` sets everything that can differ between two of them.
#pragma once

#include "engine/widgets/TableView.h"
#include "jigsaw/JigsawGameData.h"

#include <array>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine
class JigsawMapSource;
class LabelAtlasEx;

class JigsawMapItem : public engine::TableCell {
public:
    static constexpr float kWidth = 580;
    static constexpr float kHeight = 642;

    // A number in the map's digits.
    static LabelAtlasEx* createNumber(std::string_view strip = "img/jigsaw_map/num.png");

    JigsawMapItem();
    ~JigsawMapItem() override;

    // The row stays empty when the scene file cannot be built.
    void initWithData(JigsawMapSource* source);
    void setIkonCount(int count) { ikonCount_ = count; }
    // Row 0 is the empty margin below the first chapter.
    void initItem(int row);

    // The reached level at that point, if any.
    Node* getTouchNode(engine::Vec2 worldPoint) const;
    // Icons count from 1; 0 stands for the last.
    void setIkon(int index, int slot);

private:
    static constexpr int kLevels = JigsawGameData::kLevelsPerChapter;

    // A level, and the road that leads on from it.
    struct Stop {
        Node* node = nullptr;
        LabelAtlasEx* plainNumber = nullptr;
        LabelAtlasEx* lightNumber = nullptr;
        Node* road = nullptr;
        engine::Sprite* paving = nullptr;
    };

    void sortNode(Node* node);
    void showLevel(const Stop& stop, int level);
    void showRoad(int place, int level);
    void showIkons(int row);

    JigsawMapSource* source_ = nullptr;
    Node* root_ = nullptr;
    std::array<Stop, kLevels> stops_;
    std::array<engine::Sprite*, 2> ikons_{};
    // The two turns of a road, then the same two lit up.
    std::array<engine::Ref<engine::SpriteFrame>, kLevels> roadPalette_;
    int ikonCount_ = 0;
    int recordLevel_ = 0;
};
