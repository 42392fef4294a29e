#include "app/GameShopData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/LabelAtlasEx.h"
#include "jigsaw/JigsawCell.h"
#include "jigsaw/JigsawEvent.h"
#include "jigsaw/JigsawGameBoard.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawGameLayer.h"
#include "jigsaw/JigsawTouchBoard.h"
#include "myad/PlatformDelegate.h"

#include <algorithm>

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kHintPrice = 50;
constexpr int kPriceLabelTag = 100;
// Its full stop is drawn as a minus sign.
constexpr char kSpentStrip[] = "atlas/number_power.png";
constexpr int kSpentZ = 100;

} // namespace

void JigsawGameLayer::updateItemNum() {
    if (!itemLabel_) {
        hintPrice_->add(createScoreLabel(kHintPrice), {53, 18})->setTag(kPriceLabelTag);
        itemLabel_ = hintItems_->add(createScoreLabel(0), {21, 22});
    }
    const int items = data_->getTipsItemNum();
    hintPrice_->setVisible(items <= 0);
    hintItems_->setVisible(items > 0);
    itemLabel_->setString(std::max(items, 0));
}

void JigsawGameLayer::onHintClicked() {
    sendEvent("jigsawScene_tipBtn_click");
    if (isToturial_ || data_->getTipsItemNum() > 0 || GameShopData::getInstance()->coinNumber() >= kHintPrice)
        doGameTips();
    else
        showCoinGift();
}

void JigsawGameLayer::doGameTips() {
    JigsawCell* cell = tray_->getTipsCell();
    if (!cell)
        return;
    phase_ = Phase::Hinting;
    blockTouches();
    onExpenditure();

    const GridPos place = getTipsPlacePos(cell);
    // The last piece decides the level as the hint is bought, not when it lands.
    const bool held =
        std::ranges::any_of(cells_, [](const auto& entry) { return entry.second->isTouched(); });
    if (!held && board_->wouldFill(cell, place) && isRightSoFar())
        recordSolved();
    const Vec2 target = toLocal(board_->getCellWordPos(place) + board_->middleOffset(cell));
    // Out of the row, which may still be gliding and would take the piece off its course.
    cell->moveInto(this);
    cell->setScale(1);
    cell->startMotion(sequence(jumpTo(0.5f, target, 100), call([=, this] { placeTipsCell(cell, place); })));
}

void JigsawGameLayer::onExpenditure() {
    if (isToturial_) {
        hideOverlay();
    } else if (data_->getTipsItemNum() > 0) {
        data_->setTipsItemNum(-1);
        updateItemNum();
    } else {
        payHintWithCoins();
    }
}

void JigsawGameLayer::payHintWithCoins() {
    AssetsMgr::getInstance()->playEffect(Sound::Coins, false);
    coinLabel_->runTo(0.5f, GameShopData::getInstance()->addCoinNumber(-kHintPrice));

    LabelAtlasEx* spent = LabelAtlasEx::create(format(".%d", kHintPrice), kSpentStrip, 25, 33, '-');
    gold_->add(spent, coinLabel_->position(), kSpentZ);
    spent->setOpacity(0);
    spent->run(
        sequence(together(moveBy(0.2f, {0, -50}), fadeIn(0.2f)), wait(0.5f), fadeOut(0.3f), removeSelf()));
}

// In a block puzzle, pieces of one shape can stand in for each other, so the piece's own home may be taken
// by its twin. There is always one more home than there are twins on the board.
GridPos JigsawGameLayer::getTipsPlacePos(const JigsawCell* cell) const {
    if (!manager_.isGridLevel())
        return cell->getOriginalPos();
    std::vector<GridPos> homes{cell->getOriginalPos()};
    std::vector<GridPos> taken;
    for (const auto& [id, other] : cells_) {
        if (other->getIsPlace() && other->hasShapeOf(*cell)) {
            homes.push_back(other->getOriginalPos());
            taken.push_back(other->getPlacePos());
        }
    }
    for (const GridPos place : taken)
        std::erase(homes, place);
    return homes.empty() ? cell->getOriginalPos() : homes.back();
}

void JigsawGameLayer::placeTipsCell(JigsawCell* cell, GridPos place) {
    cell->setLock(true);
    board_->checkClash(cell, place);
    board_->placeCell(cell, place);
    board_->clearTips();
    phase_ = Phase::Playing;
    notifications().post(JigsawEvent::UPDATE_CELLS);
    allowTouches();
}
