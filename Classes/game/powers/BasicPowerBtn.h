// What the three power buttons share: their picture and count, the rules for a tap, the offer of one more
// power, and the show when one arrives. Only one power is in use at a time, and none once the game is over.
// The count shown is a copy of GameData's, which catches up when an animation has ended.
#pragma once

#include "engine/scene/Node.h"
#include "game/powers/PowerOffer.h"

namespace engine {
class Sprite;
struct Touch;
} // namespace engine
class LabelAtlasEx;
class MySprite;

class BasicPowerBtn : public engine::Node {
public:
    enum class ADD_POWER_TYPE { None = 0, Offer = 2 };

    // How the buttons and the star box number the powers.
    static constexpr int kRotateId = 1;
    static constexpr int kBombId = 2;
    static constexpr int kRefreshId = 3;

    void onEnter() override;
    void onExit() override;

    int getRetainCount() const { return retainCount_; }
    void setRetainCount(int count);
    // Switched on, and waiting to be applied.
    bool getIsPowerUsing() const { return isPowerUsing_; }
    void setIsPowerUsing(bool inUse);
    // False while another power is in use.
    bool getIsEnable() const { return isEnable_; }
    bool getTouchEnable() const { return touchEnable_; }
    void setTouchEnable(bool enabled) { touchEnable_ = enabled; }

    // --- Set by the subclass before the button enters the scene

    int getPowerId() const { return powerId_; }
    void setPowerId(int id) { powerId_ = id; }
    // The power's word in analytics events.
    const std::string& getPowerName() const { return powerName_; }
    void setPowerName(std::string name) { powerName_ = std::move(name); }
    // The icon.
    const std::string& getSignName() const { return signName_; }
    void setSignName(std::string frameName) { signName_ = std::move(frameName); }
    // Trails the icon on its way from the star box.
    const std::string& getFlyParticle() const { return flyParticle_; }
    void setFlyParticle(std::string path) { flyParticle_ = std::move(path); }
    // While in use, a close mark stands in for icon and count.
    bool getNeedCloseSign() const { return needCloseSign_; }
    void setNeedCloseSign(bool needed) { needCloseSign_ = needed; }
    ADD_POWER_TYPE getAddPowerType() const { return addPowerType_; }
    void setAddPowerType(ADD_POWER_TYPE type) { addPowerType_ = type; }
    gainType getGainType() const { return gainType_; }
    void setGainType(gainType type) { gainType_ = type; }
    int getGoodId() const { return goodId_; }
    void setGoodId(int id) { goodId_ = id; }
    void setContentPos(const OfferLayout& layout) { contentPos_ = layout; }

    virtual int getRealRetainCount() const { return 0; }
    // No power is sold for money, so none has a product id.
    std::string getRechargeId() const { return {}; }

protected:
    // A tap, with a power to spend.
    virtual void onClicked() {}
    // The reward dialog's price has been paid.
    virtual void onAddOnePower() {}
    // What the reward dialog shows.
    virtual Node* getSignNodeOfTip() const { return Node::create(); }
    virtual std::string getStringOfTip() const { return {}; }

    // A scene file playing in a loop; the second form keeps it inside the dialog's text box.
    static Node* createSign(const std::string& path);
    static Node* createClippedSign(const std::string& path);
    static void sendConsumeEvent(const char* power);

    // Switches the power off, and frees the other buttons.
    void endUse();
    void playAddAnim(int count);

private:
    void initView();
    void initTouchListener();
    void initObservers();

    bool isPlayable() const;
    bool isHit(const engine::Touch& touch) const;
    void showPressed(bool pressed);
    void onTap();
    void onBtnAddClicked();

    void onPowerBtnUsing(Object* sender);
    void onPowerBtnCancel(Object* sender);
    void onGameOverNotified();
    void onGameReviveNotified();
    void onToturialFinishNotified();
    void onRefreshItem();
    void onCollectPowers(Object* boxButton);

    void setIsEnable(bool enabled);
    void showAddMark(bool shown);
    void updateAddMark();
    void updateCountLabel();
    void playAddRotateAnim(int count);

    ADD_POWER_TYPE addPowerType_ = ADD_POWER_TYPE::None;
    int retainCount_ = 0;
    std::string signName_;
    bool isPowerUsing_ = false;
    bool needCloseSign_ = false;
    bool isEnable_ = true;
    int powerId_ = 0;
    std::string flyParticle_;
    std::string powerName_ = "base";
    bool touchEnable_ = true;
    gainType gainType_ = gainType::Video;
    int goodId_ = 0;
    bool gameOver_ = false;
    OfferLayout contentPos_;

    engine::Sprite* plate_ = nullptr;
    engine::Sprite* useLight_ = nullptr;
    engine::Sprite* iconPlate_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* closeMark_ = nullptr;
    engine::Sprite* mask_ = nullptr;
    LabelAtlasEx* countLabel_ = nullptr;
    // Null when no power can be added.
    MySprite* addMark_ = nullptr;
};
