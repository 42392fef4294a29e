// Supplies the rows of the jigsaw map, and keeps what outlives a row: the selection and the countdown.
// At most one level wears the ring.
#pragma once

#include "engine/core/Bytes.h"
#include "engine/widgets/TableView.h"

namespace engine {
class SpriteFrame;
}
class JigsawLockTime;

class JigsawMapSource : public engine::TableSource, public engine::TableDelegate {
public:
    JigsawMapSource();
    ~JigsawMapSource() override;

    int cellCount(engine::TableView*) override { return rowCount_; }
    engine::Size cellSize(engine::TableView*, int index) override;
    engine::TableCell* cellAt(engine::TableView* table, int index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    int getSelectLv() const { return selectLv_; }
    void setSelectLv(int level) { selectLv_ = level; }
    JigsawLockTime* getLockTime() const { return lockTime_; }
    void setLockTime(JigsawLockTime* countdown);

    const engine::Bytes& getCsbData() const { return csbData_; }
    // Counted from 1; null when there is no such icon.
    engine::SpriteFrame* ikonSpriteFrame(int index) const;

    void pushLevelNode(engine::Node* node) { levelNodes_.emplace_back(node); }
    // Null while the level's row is out of sight.
    engine::Node* getLevelNode(int level) const;

    // Takes the ring from the level that had it. A locked level gets none.
    void doSelectAnim(engine::Node* node);
    static void stopSelectAnim(engine::Node* node);

private:
    int selectLv_ = 0;
    int rowCount_ = 0;
    engine::Ref<JigsawLockTime> lockTime_;
    engine::Bytes csbData_;
    engine::Ref<engine::Node> highlighted_;
    std::vector<engine::Ref<engine::SpriteFrame>> ikonFrames_;
    std::vector<engine::Ref<engine::Node>> levelNodes_;
};
