/*
 * Builds the shop's screen and fills its two tabs with cards. A tab's scroll page is made once,
 * when first shown, but its cards are made anew on every switch. cards_ therefore holds only the
 * cards of the visible page, and the purchase code finds the bought card there. A tap on a card
 * goes to onClickBtn(), while the notices observed in initData() bring a purchase to its animation
 * and its end. On exit, unannounced power counts are sent before the pages are emptied.
 */
#include "home/GameShopLayer.h"

#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/TextUtils.h"
#include "home/ShopCards.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kMargin = 10;
constexpr int kCardZStep = 100;

// The place is the child count after the card is added, so it starts at 1: the first card waits
// 0.06 seconds, the third 0.18.
Action* dealIn(std::size_t place) {
    return sequence(wait(0.06f * static_cast<float>(place)), scaleTo(0.12f, 1), scaleTo(0.02f, 1.1f),
                    scaleTo(0.05f, 1));
}

} // namespace

// The shown tab's button is disabled, so it cannot be chosen twice. Both pages are emptied, the
// chosen one too, which lets showPage() fill it from nothing.
void GameShopLayer::Tab::select(bool selected) const {
    button->setEnabled(!selected);
    picture->setVisible(!selected);
    selectedPicture->setVisible(selected);
    if (!page)
        return;
    page->removeAllChildren();
    page->setVisible(selected);
}

void GameShopLayer::initData() {
    // Posted before the observers below are registered, so this shop does not answer its own
    // notice.
    notifications().post(notice::clearPurchaseInfo);
    AssetsMgr::getInstance()->toloadPlist(Sheet::Shop);
    observe(notice::gameItemPurchase, &GameShopLayer::doItemFlyAni);
    observe(notice::clearPurchaseInfo, &GameShopLayer::clearPurchaseInfo);
}

void GameShopLayer::initView() {
    initWithAssetsId(SceneFile::Shop, true);
    if (!rootNode_)
        return;
    root_ = viewNode("root");
    shelves_ = viewNode("root/shop_bg");
    // Has to come before addCoinPage(), because createPage() takes the page's height from the
    // shelves.
    fitShelves();

    coinIcon_ = viewNode<Sprite>("root/TRoot/coin_icon");
    coinLabel_ = viewNode<BitmapLabel>("root/TRoot/coin_label");
    coinLabel_->setText(splitNumber());
    coinTab_ = findTab("coin");
    itemTab_ = findTab("item");

    mask_ = viewNode<ImageView>("root/maskbg");
    mask_->setSize(visibleSize());
    mask_->setVisible(false);
    mask_->setTouchable(true);
    addCoinPage();
}

// The shelves get what the top bar, the margin and the banner leave: of 1280, with a bar of 200
// and a banner of 100, that is 970.
void GameShopLayer::fitShelves() {
    const float height = visibleSize().height - viewNode("root/TRoot")->height() - kMargin -
                         GameData::getInstance()->getBannerHeight();
    shelves_->setSize({shelves_->width(), height});
    shelves_->find("top")->setY(height);
}

GameShopLayer::Tab GameShopLayer::findTab(const std::string& name) const {
    const std::string bar = "root/TRoot/btn_bg/";
    return {.button = viewNode<Button>(bar + name),
            .picture = viewNode(bar + "shop_" + name),
            .selectedPicture = viewNode(bar + "shop_" + name + "_select")};
}

void GameShopLayer::onBtnClicked(Node* sender) {
    const std::string& name = sender->name();
    if (name == "coin") {
        sendEvent("shop_entry_change_coin");
        addCoinPage();
    } else if (name == "item") {
        sendEvent("shop_entry_change_prop");
        addItemPage();
    } else if (name == "btn_close" && !busy_) {
        // HomeLayer hides itself when it opens the shop from its store button, and this notice
        // shows it again. While a purchase runs, the close button does nothing.
        notifications().post(notice::hideShopLayer);
        close();
    }
}

void GameShopLayer::addCoinPage() {
    showPage(coinTab_, GameShopData::getInstance()->getShopCoinVec(), 5);
}

void GameShopLayer::addItemPage() {
    showPage(itemTab_, GameShopData::getInstance()->getShopItemVec(), 10);
}

void GameShopLayer::showPage(Tab& tab, const std::vector<ShopItemInfo>& entries, float bottomMargin) {
    if (!tab.page)
        tab.page = createPage(shopcard::kSize.height * static_cast<float>(entries.size()) + bottomMargin);
    // Cleared before select() removes the cards, so that no pointer to a removed card stays in the
    // map.
    cards_.clear();
    for (const Tab* each : {&coinTab_, &itemTab_})
        each->select(each == &tab);

    Node* content = tab.page->container();
    float top = content->height();
    for (int place = 0; place < std::ssize(entries); ++place) {
        Node* card = shopcard::createItemPack(entries[place], [this](Node* sender) { onClickBtn(sender); });
        if (!card)
            continue;
        // An entry without a card is skipped before top moves, so it leaves no gap in the column.
        content->add(card, {shopcard::kSize.width / 2, top}, kCardZStep * place);
        card->setScale(0);
        card->run(dealIn(content->childCount()));
        cards_[entries[place].ID] = card;
        top -= shopcard::kSize.height;
    }
    // Behind a long list only scraps of it would show, between the cards.
    Node* stock = shelves_->find("stock");
    stock->setVisible(top > stock->y());
}

ScrollView* GameShopLayer::createPage(float innerHeight) {
    ScrollView* page = ScrollView::create({shopcard::kSize.width, shelves_->height() - 2 * kMargin});
    page->setAnchor({0.5f, 1});
    page->setInnerSize({shopcard::kSize.width, innerHeight});
    return shelves_->add(page, {360, shelves_->height() - kMargin});
}

void GameShopLayer::onExit() {
    if (countsUnannounced_)
        announceCounts();
    clearData();
    BasicDialog::onExit();
}

void GameShopLayer::clearData() {
    cards_.clear();
    // Forgotten first, so that clearPurchaseInfo(), which the notice below calls, leaves the mask
    // alone.
    mask_ = nullptr;
    notifications().post(notice::clearPurchaseInfo);
    for (Tab* tab : {&coinTab_, &itemTab_})
        if (ScrollView* page = std::exchange(tab->page, nullptr))
            page->removeAllChildren();
}
