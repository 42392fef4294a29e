// The jigsaw map: the player picks a reached level and plays it. The locked level never starts; while it is
// the selected one, the play button gives way to the offer of a video that opens it.
#pragma once

#include "framework/ui/BasicLayer.h"

class LabelAtlasEx;

class JigsawMapLayer : public BasicLayer {
public:
    JigsawMapLayer();

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;
    void onKeyReleased(engine::Key key) override;

private:
    enum ButtonTag { kPlayTag = 1000, kHomeTag, kCoinTag, kWatchTag };

    void findWidgets();
    void avoidNotch();
    void createList();

    bool isSelectionLocked() const { return selectLv_ == lockLv_; }
    void onBackMap() { setVisible(true); }
    void onSelectLv(Node* levelNode);
    void onClickPlayLv();
    void updateLvLabel();
    void updateShowBtn();

    void onUnLockLevel(engine::Object* sender);
    void prepareVideoOffer();
    void onClickBtnAds();
    void onRewardedAdCompleteed();
    void onRewardedAdCanceled();

    void onCoinUpdated();

    int recordLv_ = 0;
    int selectLv_ = 0;
    int lockLv_ = 0;
    bool videoOfferPrepared_ = false;

    Node* view_ = nullptr;
    Node* playButton_ = nullptr;
    Node* playCaption_ = nullptr;
    LabelAtlasEx* levelLabel_ = nullptr;
    Node* watchButton_ = nullptr;
    Node* watchGlow_ = nullptr;
    engine::AtlasLabel* lockLabel_ = nullptr;
    Node* textPanel_ = nullptr;
    engine::BitmapLabel* coinLabel_ = nullptr;
};
