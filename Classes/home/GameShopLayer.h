// The shop: a tab of coin packs for videos, and one of powers for coins. One purchase runs at a time, behind
// a mask that takes every touch. It is paid and granted in one step, before its animation begins, and every
// way that it can end posts notice::clearPurchaseInfo, which lifts the mask.
#pragma once

#include "app/ShopItemInfo.h"
#include "framework/ui/BasicDialog.h"

#include <map>

class PopupView;

class GameShopLayer : public BasicDialog {
public:
    GameShopLayer() { keyboardEnabled_ = true; }

    std::string getClassName() const override { return "GameShopLayer"; }
    void onExit() override;

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;
    // Only its own button closes the shop.
    void onKeyReleased(engine::Key) override {}

private:
    struct Tab {
        engine::Button* button = nullptr;
        Node* picture = nullptr;
        Node* selectedPicture = nullptr;
        // Made when the tab is first chosen.
        engine::ScrollView* page = nullptr;

        void select(bool selected) const;
    };

    // --- The screen (GameShopLayer.cpp)

    void fitShelves();
    Tab findTab(const std::string& name) const;
    void addCoinPage();
    void addItemPage();
    void showPage(Tab& tab, const std::vector<ShopItemInfo>& entries, float bottomMargin);
    engine::ScrollView* createPage(float innerHeight);
    void clearData();

    // --- A purchase (GameShopLayerPurchase.cpp)

    void onClickBtn(const Node* sender);
    void copyPurchaseItemInfo(const ShopItemInfo& entry) { purchase_ = entry; }
    void refuse(const char* textKey, const char* reason);
    void purchaseItem();
    void watchAdsVideo();
    void onVideoEarned();
    void onVideoWatched();
    void grant();
    void announceCounts();
    void playPlusAnim();
    void doCoinFlyAni(engine::Vec2 start, int count);
    void doItemFlyAni();
    void clearPurchaseInfo();
    void showMask(int opacity);
    bool grantsPowers() const;
    Node* purchasedCard() const;

    Tab coinTab_;
    Tab itemTab_;
    Node* root_ = nullptr;
    Node* shelves_ = nullptr;
    engine::ImageView* mask_ = nullptr;
    PopupView* counterPanel_ = nullptr;
    // Of the page that is shown, by entry id.
    std::map<int, Node*> cards_;

    ShopItemInfo purchase_;
    bool busy_ = false;
    // Powers were granted, and the power buttons have not heard of them yet.
    bool countsUnannounced_ = false;
};
