/*
 * Lists earned badges in a table with one recycled cell per event. initData fetches the rows,
 * initView builds the table with this layer as its source, and cellAt then fills a shelf for
 * whichever row the table asks for. The rows and the row size have to be set before the table asks
 * for cells. Badge sheets are requested as their shelves first appear, noted in loadedPacks_, and
 * released in onExit.
 */
#include "activity/map/ActivityCollectionLayer.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/map/ActivityRes.h"
#include "app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/helper/CSBManager.h"
#include "framework/helper/ResManager.h"
#include "framework/platform/PlatformHelper.h"

using namespace engine;

namespace {

constexpr char kPanelPicture[] = "textures/img/event_collection_panel.png";
// What the view's template "cell" is made of.
constexpr char kShelfFile[] = "csb/events/EventCollectionShelf.csb";
constexpr char kShelfName[] = "cell_bg";

constexpr float kListMargin = 20;
constexpr float kTitleWidth = 340;
constexpr std::size_t kSlots = _ActSpecialLevelInfo::kBadges.size();

// A recycled shelf must not keep another event's picture.
void showOrHide(Sprite* sprite, SpriteFrame* frame) {
    // A shelf file without this sprite is passed over.
    if (!sprite)
        return;
    sprite->setVisible(frame != nullptr);
    if (frame)
        sprite->setFrame(frame);
}

} // namespace

ActivityCollectionLayer::ActivityCollectionLayer() {
    // Paired with the unload in onExit.
    ResManager::getInstance()->toloadImage(kPanelPicture);
}

void ActivityCollectionLayer::onExit() {
    ResManager::getInstance()->unloadImageDelay(kPanelPicture);
    // The exchange empties the set as it is read, so a second exit would release nothing twice.
    // The running event's pack stays loaded.
    for (const int pack : std::exchange(loadedPacks_, {}))
        if (pack != ActivityConfigMgr::getInstance()->getCurActivityId())
            GameRes::unloadActBadge(pack);
    BasicLayer::onExit();
}

void ActivityCollectionLayer::initData() {
    PlatformHelper::getInstance()->doEventByName("activity_level_collection_open");
    rows_ = ActivityConfigMgr::getInstance()->getAllBadgeInfo();
}

void ActivityCollectionLayer::initView() {
    initWithAssetsId(SceneFile::EventCollection, true);
    Node* pattern = viewNode("cell");
    Node* holder = viewNode("CRoot");
    if (!pattern || !holder)
        return;
    // The template is never shown as a row; it only lends its size to the real ones.
    pattern->setVisible(false);
    rowSize_ = pattern->size();

    // The table is 40 lower than its holder, which leaves 20 free below it and 20 above.
    auto* table = TableView::create({holder->width(), holder->height() - 2 * kListMargin}, this);
    holder->add(table, {0, kListMargin});
    table->setOffset(table->minOffset());
}

void ActivityCollectionLayer::onBtnClicked(Node* sender) {
    if (sender->name() != "btn_close")
        return;
    // The map was hidden under this layer, so it has to be shown again before the layer goes.
    SceneManager::getInstance()->setCurrLayerVisible(true);
    removeFromParent();
}

TableCell* ActivityCollectionLayer::cellAt(TableView* table, int index) {
    TableCell* cell = table->dequeueCell();
    // Only a new cell gets a shelf. A recycled one still has its own, which is found below by the
    // name given here. If the shelf file cannot be loaded, the cell stays empty but is still
    // returned.
    if (!cell) {
        cell = engine::create<TableCell>();
        if (Node* shelf = cell->add(CSBManager::getInstance()->createNode(kShelfFile), rowSize_.middle())) {
            shelf->setAnchor(kMiddle);
            shelf->setName(kShelfName);
        }
    }
    if (const Node* shelf = cell->find(kShelfName))
        fillShelf(*shelf, rows_[index]);
    return cell;
}

void ActivityCollectionLayer::fillShelf(const Node& shelf, const std::vector<int>& codes) {
    // All codes of a row belong to one event, so the first speaks for the shelf. It exists because
    // no row is empty.
    const ActivityCode event = ActivityCode::decode(codes.front());
    const int pack = event.activityId;
    // The insertion succeeds only the first time, so scrolling back and forth asks for a pack's
    // sheet once.
    if (loadedPacks_.insert(pack).second)
        GameRes::toloadActBadge(pack);

    if (auto* title = shelf.find<Sprite>("img_title")) {
        showOrHide(title, GameRes::collection_title_frame(pack));
        // A title 425 wide is scaled to 340 / 425 = 0.8. A narrower one is set back to 1, since
        // the recycled sprite may still have the scale of a longer title.
        title->setScale(title->width() > kTitleWidth ? kTitleWidth / title->width() : 1);
    }
    // A pack that stood in for the event's own says nothing about when that was.
    showOrHide(shelf.find<Sprite>("event_time"),
               event.eventId == pack ? GameRes::collection_time_frame(pack) : nullptr);

    // Runs over all slots, not just the codes, so that slots without a badge are hidden on a
    // recycled shelf.
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        SpriteFrame* badge = nullptr;
        // Badge 3 of pack 12 has the picture id 12003.
        if (slot < codes.size())
            badge = GameRes::map_badge_frame(pack * 1000 + ActivityCode::decode(codes[slot]).number);
        showOrHide(shelf.find<Sprite>(format("item_%zu", slot + 1)), badge);
    }
}
